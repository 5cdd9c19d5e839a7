#include "updater/window/SummaryView.h"

#include "base/Text.h"
#include "updater/list/UpdateList.h"

#include <QDesktopServices>

CSummaryView::CSummaryView() {
    document()->setDocumentMargin(fontMetrics().height());
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (const QUrl target = m_address.resolved(link); IsWebAddress(target.toString().toStdString()))
            QDesktopServices::openUrl(target);
    });
}

void CSummaryView::ShowPage(const std::string& html, const std::string& address) {
    m_address = ToQString(address);
    setHtml(ToQString(html));
}

// Given nothing at all, the document would look for a local file.
QVariant CSummaryView::loadResource(int type, const QUrl&) {
    if (type != QTextDocument::ImageResource)
        return QString("");
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}
