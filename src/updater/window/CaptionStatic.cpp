#include "updater/window/CaptionStatic.h"

#include "widgets/Form.h"

#include <QBoxLayout>
#include <QLabel>

namespace {
constexpr int kIconSize = 48;
constexpr int kMargin = 14;
} // namespace

CCaptionStatic::CCaptionStatic(const QIcon& icon) : m_heading(MakeNote({})), m_details(MakeNote({})) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    QFont bold = font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_heading->setObjectName("heading");
    m_details->setObjectName("details");
    m_details->setIndent(kMargin);
    auto* picture = new QLabel;
    picture->setPixmap(icon.pixmap(kIconSize));

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_heading);
    texts->addWidget(m_details);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addLayout(texts, 1);
    layout->addWidget(picture);
}

void CCaptionStatic::SetText(const QString& text) {
    QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    m_heading->setText(lines.isEmpty() ? QString() : lines.takeFirst());
    m_details->setText("- " + lines.join("\n- "));
    m_details->setHidden(lines.isEmpty());
}
