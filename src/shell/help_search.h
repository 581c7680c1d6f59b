// Search over every page of the help: the pages of the help folder holding all the words asked
// for, and the fitting of a page's figures to the viewer's width.
#pragma once

#include <QString>

#include <vector>

class QTextBrowser;

namespace velmora {

struct Help_Hit {
    QString File;  // the page, a full path
    QString Title; // the page's title
    int Count = 0; // how often the words occur on it
};

// The pages (*.html) of the folder whose text holds every word of the query, case ignored; the
// pages with the most occurrences first. An empty query finds nothing.
std::vector<Help_Hit> Search_Help(const QString& folder, const QString& query);

// Scales every picture of the browser's page down to the width the browser shows, keeping its
// shape, so no page scrolls sideways for a figure; a picture narrower is shown at its own size.
void Fit_Figures(QTextBrowser& browser);

} // namespace velmora
