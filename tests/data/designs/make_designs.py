#!/usr/bin/env python3
"""Writes the hand-specified design files of every layout next to this script.

Each file is spelled out record by record from the layouts' record lists, independently of the
program's own writer, so the readers are checked against the format rather than against
themselves. Values are chosen so that each one read back can be recognised. Run it again only
when a fixture is meant to change; the tests read the files it wrote.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
NP = 360


def q(s):
    return '"' + s + '"'


def rec(label, value):
    if isinstance(value, bool):
        v = "#TRUE#" if value else "#FALSE#"
    elif isinstance(value, str):
        v = q(value)
    else:
        v = repr(value) if isinstance(value, float) else str(value)
    return q(label) + "," + v if label is not None else v


def table(columns):
    """Column-major results block: column c holds a recognisable value per point."""
    out = []
    for c in range(columns):
        for p in range(NP + 1):
            out.append(str([p, p * 0.5, -p, 0.25, 7.0 + c][min(c, 4)]))
    return out


class File:
    def __init__(self, labelled=True):
        self.lines = []
        self.labelled = labelled

    def head(self, *lines):
        self.lines += [q(x) for x in lines]

    def r(self, label, value):
        self.lines.append(rec(label if self.labelled else None, value))

    def raw(self, lines):
        self.lines += lines

    def save(self, name):
        with open(os.path.join(HERE, name), "w", newline="") as f:
            f.write("".join(l + "\r\n" for l in self.lines))


def block_a(f, segs, nv, ns, nb):
    f.r("User", "hand, written")
    f.r("Design No.", 7)
    f.r("Date", "03-04-2005")
    f.r("Time", "06:07:08")
    f.r("Shaft speed", 10.5)
    f.r("No of segments", segs)
    f.r("Deltatheta", 1)
    f.r("Max Variables", nv)
    f.r("Max Segments possible", ns)
    f.r("Max Bounds possible", nb)
    f.r("Max Data Points used", NP)


def block_b(f, i, nb):
    s = "Segment %d " % i
    f.r(s + "Base_Shift", 0.5 * i)
    f.r(s + "Rise_Fall_Dwell", "R" if i == 1 else "D")
    f.r(s + "Program", "CF" if i == 1 else "DW")
    f.r(s + "Function", "Cycloid %d" % i)
    f.r(s + "Total_Displacement", 1.5)
    f.r(s + "Shift", 180.0 * (i - 1))
    f.r(s + "Gamma", 180.0 * i)
    f.r(s + "Beta_Deg", 180)
    f.r(s + "Beta_Rad", 3.141593)
    f.r(s + "Start Value", "0")
    f.r(s + "End Value", "1.5")
    for j in range(1, nb + 1):
        t = "%d, for segment %d" % (j, i)
        for name in ("Thetanorm ", "Boundary ", "Equation ", "Coefficient ", "Pow "):
            f.r(name + t, 100 * i + j if name == "Coefficient " else 0)
    for a in range(3):
        for b in range(4):
            f.r("Firstlast %d, %d, %d" % (i, a, b), 0.125 if (a, b) == (2, 3) else 0)
    f.r("Total No of BCs %d" % i, 3)
    for j in range(1, nb + 1):
        t = "%d, for segment %d" % (j, i)
        for name in ("Theta_Normalized ", "Eq ", "BC ", "Power "):
            f.r(name + t, -j if name == "Power " else 0)


def block_c(f, cutter=True):
    vals = [("Prime_Rad", 2.5), ("Offset", -0.25), ("Followtype", 1), ("Follow_Rad", 0.5),
            ("Rotflag", -1), ("ArmDirect", 1), ("Translating", True), ("Camtype$", "Radial"),
            ("ArmX", 3.0), ("ArmY", 4.0), ("ArmRad", 2.0), ("Lift", 1.5), ("Liftmax", 1.5),
            ("Calculated", True), ("Sized", True), ("Dynamicflag", False), ("Printstep", 2),
            ("Mass", 0.04), ("Return_Spring_Rate", 75), ("Preload", 25),
            ("Zeta_Initial", 0.05), ("Damping", 0.125), ("Bearing Radius", 0.5),
            ("Mu of Shaft", 0.01), ("Mu of Follower", 0.02), ("Coeff of Fluctuation", 0.05),
            ("WhichUnit", 1)]
    for label, v in vals:
        f.r(label, v)
    if cutter:
        f.r("Cutter Radius", 0.375)


def block_d(f, i, last_t, last_k):
    f.r("Polydone for segment (%d)" % i, i == 1)
    f.r("No of conditions for segment (%d)" % i, {1: "3", 3: "2"}.get(i, ""))
    for k in range(1, last_t + 1):
        f.r("T boundary cond for segment %d at angle %d" % (i, k), "T%d.%d" % (i, k) if i == 1 else "")
    for k in range(last_k + 1):
        for n in "SVAJ":
            f.r("%s boundary cond for segment %d at angle %d" % (n, i, k), "%s%d" % (n, k) if i == 1 else "")


def blocks_fg(f, segs, knots):
    f.r("Start_theta", 0)
    f.r("End_theta", 360)
    for i in range(1, segs + 1):
        f.r("Splines_Calculated %d" % i, i == 1)
        f.r("EvenKnots %d" % i, False)
        f.r("Orders %d" % i, 4 if i == 1 else 0)
        f.r("Number_of_Knots %d" % i, knots[i - 1])
        f.r("Interior_Knots %d" % i, 0)
        for j in range(1, knots[i - 1] + 1):
            f.r("Knots( %d, %d)" % (j, i), 10.0 * j)
        for k in range(10):
            f.r("Pbound( %d, %d)" % (i, k), "P%d" % k if i == 1 else "")


def block_i(f):
    for i, (m, k, z) in enumerate([(2.0, 400000.0, 0.1), (3.0, 500000.0, 0.2)], 1):
        f.r("Mass_m (%d)" % i, m)
        f.r("Kspring (%d)" % i, k)
        f.r("Zeta (%d)" % i, z)


def block_j2_21(f, segs):
    f.r("Polydyne_Calc", False)
    f.r("Versus_Keyway", True)
    for i in range(1, segs + 1):
        f.r("Full_Half (%d)" % i, 1)
        f.r("Which_half (%d)" % i, 2)
    f.r("Keyway_Clockangle", 3)
    f.r("Follower_Angle", 15)
    f.r("Shift_Angle", 30)
    f.r("Young's modulus (1)", 3e7)
    f.r("Young's modulus (2)", 2.9e7)
    f.r("Poissons' ratio (1)", 0.28)
    f.r("Poissons' ratio (2)", 0.3)
    f.r("Roller type", 2)
    f.r("Crown radius", 56)
    f.r("Roller length", 1)
    f.r("Motion", True)
    f.r("Ext_Force_On", -1)
    f.r("Ext_Force_Calc", False)
    f.r("Follower_Weight", 0.75)
    f.r("In_Out", 1)
    f.r("Top_Bot", 2)
    f.r("MaxLift", 1.5)


def block_j_rest(f):
    f.r("Modelflag", True)
    f.r("Comp_Mass", 0.02)
    f.r("Comp_Spring_Rate", 150)
    f.r("Comp_Preload", 25)
    f.r("CompCam_Calc", False)
    f.r("Closure$", "Force")


def block_k(f, labelled_masses):
    for label, v in [("Links", 4), ("Theta1", 5), ("Link 1", 6), ("Link 2", 2), ("Link 3", 5),
                     ("Link 4", 4), ("Link 4a", 0), ("Delta4", 0), ("Link 5", 0), ("Link 6", 0),
                     ("S3x", 1), ("S3y", 2), ("Delta2", 45), ("O4x", 9), ("O4y", 1),
                     ("O6x", 0), ("O6y", 0), ("Assemflag1", -1), ("Assemflag2", 1)]:
        f.r(label, v)
    for i in range(2, 7):
        for name, v in (("Mass of link ", 0.1 * i), ("Inertia of link ", 0.01 * i),
                        ("CGx of link ", 1.0 * i), ("CGy of link ", -1.0 * i)):
            if labelled_masses:
                f.r(name + " %d" % i, v)
            else:
                f.lines.append(repr(v))
    for label, v in [("Drive_End_Effector", True), ("Global_Slider_angle_deg", 12),
                     ("Offset6", 0.5), ("Max_Neg_Disp", -0.25), ("Zoom Factor", 0),
                     ("Stressflag", False), ("Linkage_Type", 0), ("Saved Variables", 53),
                     ("Time Base", 3)]:
        f.r(label, v)


def labelled(name, version, revision, release_text=None):
    segs = 2
    f = File()
    f.head("VELMORA", version, revision, "Full", "/stored/elsewhere/%s" % name)
    nv = 9  # results columns 0..3
    block_a(f, segs, nv, 20, 40)
    for i in range(1, segs + 1):
        block_b(f, i, 40)
    block_c(f)
    for i in range(1, 21):
        block_d(f, i, 8, 9)
    for i in range(1, 21):
        f.r("Seg_Program( %d, 10)" % i, 2 if i == 1 else 7 if i == 2 else 0)
    blocks_fg(f, segs, [7, 0])
    for j in range(1, 3):  # slot 3 holds "2"
        for k in range(1, 4):
            f.r("Constraints( %d, %d)" % (j, k), 10.0 * j + k)
    block_i(f)
    f.r("Model_Type", 3)
    block_j2_21(f, segs)
    block_j_rest(f)
    current = version not in ("7.2", "7.5")
    if current:
        block_k(f, labelled_masses=version == "9")
    for _ in range(143 if current else 21):
        f.raw(['"Null","Null"'])
    f.raw(['"Last Labeled Item","Calculated data follow"'])
    if current or revision >= "2.0":
        f.raw(table(nv - 6 + 1))
    if current:
        f.raw(['""'] * 50)
    f.save(name)


def old(name, version, revision, nv, ns, nb, three_line=False):
    f = File(labelled=False)
    if three_line:
        f.head("VELMORA", version, "C:\\OLD\\%s" % name)
    else:
        f.head("VELMORA", version, revision, "Full", "C:\\OLD\\%s" % name)
    fv, rv = float(version), float(revision) if not three_line else 0.0
    block_a(f, 1, nv, ns, nb)
    for i in range(1, ns + 1):
        block_b(f, i, nb)
    reader71 = (fv == 7.0 and rv > 1.3) or fv == 7.1
    if reader71:
        last = nv - 2 if (fv == 7.0 and rv < 1.7) else nv - 6
        f.raw(table(last + 1))
    else:
        first = 1 if (fv == 6.0 and rv < 1.3) else 0
        f.raw(table(nv + 1)[first * (NP + 1):])
    block_c(f, cutter=False)
    if reader71:
        f.r(None, 0.375)
        if fv == 7.0:
            for i in range(1, ns + 1):
                block_d(f, i, 8, 9)
    else:
        f.r(None, "scratch")
        if fv == 6.0 and rv < 2.3:
            return f.save(name)
        for i in range(1, ns + 1):
            block_d(f, i, 3 if fv == 6.0 else 8, 4 if fv == 6.0 else 9)
        if fv == 6.0 and rv < 2.5:
            return f.save(name)
    for i in range(1, ns + 1):
        f.r(None, 2 if i == 1 else 7)
    if fv == 6.0:
        return f.save(name)
    # The 7.1 layout stores no conditions: the knot count is the order alone.
    blocks_fg(f, 1, [4] if fv == 7.1 else [7])
    # Constraint rows from slot 2 (the slot after the one segment): "" in these files.
    block_i(f)
    f.r(None, 1)  # Model_Type
    if reader71:
        block_j2_21(f, 1)
        f.raw(['"x"'] * 46)
    f.save(name)


labelled("current9.cam", "9", "9.0")
labelled("version8.cam", "8", "9.0")
labelled("v72.cam", "7.2", "9.0")
labelled("v72_setup_only.cam", "7.2", "1.5")
old("v71.cam", "7.1", "2.0", nv=9, ns=2, nb=3)
old("v70_late.cam", "7.0", "1.8", nv=9, ns=2, nb=3)
old("v70_early.cam", "7.0", "1.2", nv=3, ns=2, nb=3)
old("v60.cam", "6.0", "2.5", nv=3, ns=2, nb=2)
old("v60_three_line.cam", "6.0", "", nv=3, ns=2, nb=2, three_line=True)
