#include "ui/main/logs/LogGraphWindow.h"

#include "core/model/ServiceNode.h"
#include "widgets/Pictures.h"

#include <QBoxLayout>

CLogGraphWindow::CLogGraphWindow(TLogSource source, std::function<void(CServiceNode&)> editNode, QWidget* parent)
    : QWidget(parent), m_doc(std::move(source)), m_view(m_doc, [this, editNode = std::move(editNode)] {
          if (CServiceNode* service = m_doc.Node())
              editNode(*service);
      }) {
    setObjectName("logGraphWindow");
    setWindowTitle(tr("LogGraph"));
    setWindowIcon(Picture("commands/log-graph"));
    m_date.setObjectName("date");
    m_date.setCalendarPopup(true);
    m_date.setDate(DateOfDay(DayNumber(m_doc.Now())));
    m_shownDate = m_date.date();
    m_date.setToolTip(tr("Select date."));
    m_flexible.setObjectName("flexibleScale");
    m_flexible.setText(tr("Flexible scale of Y-axis"));
    m_toolBar.setIconSize({16, 16});
    m_toolBar.addWidget(&m_date);
    m_toolBar.addSeparator();
    QAction* refresh =
        m_toolBar.addAction(Picture("commands/refresh"), tr("Refresh"), &m_view, &CLogGraphView::Refresh);
    refresh->setObjectName("refresh");
    refresh->setToolTip(tr("Refresh the contents."));
    m_toolBar.addSeparator();
    m_toolBar.addWidget(&m_flexible);

    m_unread.setObjectName("unread");
    m_unread.setTextFormat(Qt::PlainText);
    m_unread.setWordWrap(true);
    m_unread.setContentsMargins(6, 3, 6, 3);
    m_unread.hide();
    // The store reads while the graph paints, so the label changes after the paint.
    m_doc.OnTroublesChanged(
        [this] { QMetaObject::invokeMethod(this, &CLogGraphWindow::ShowTroubles, Qt::QueuedConnection); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&m_toolBar);
    layout->addWidget(&m_unread);
    layout->addWidget(&m_view, 1);

    connect(&m_date, &QDateEdit::dateChanged, this, &CLogGraphWindow::OnDateChosen);
    connect(&m_view, &CLogGraphView::ScaleChanged, this, &CLogGraphWindow::OnScaleChanged);
    connect(&m_flexible, &QCheckBox::clicked, this, [this](bool flexible) {
        m_view.SetScaleMode(!flexible, m_scaleMax);
        m_view.setFocus();
    });
}

void CLogGraphWindow::SetNode(CServiceNode& service) {
    m_doc.SetNode(service);
    setWindowTitle(m_doc.Title());
    m_view.OnNodeSet();
    // A bound that the probe gives cannot be left.
    m_flexible.setEnabled(!m_doc.IsMaxFixed());
    m_flexible.setChecked(!m_doc.IsMaxFixed());
}

void CLogGraphWindow::OnDateChosen(QDate date) {
    if (date == m_shownDate)
        return;
    m_shownDate = date;
    m_view.GoToDate(date);
}

void CLogGraphWindow::OnScaleChanged(int64_t bound, bool flexible) {
    m_scaleMax = bound;
    m_flexible.setChecked(flexible);
}

void CLogGraphWindow::ShowTroubles() {
    QString text = tr("These files of the log could not be read, and the graph leaves out what they hold:");
    for (const auto& [day, trouble] : m_doc.Troubles())
        text += '\n' + QString::fromStdString(DescribeTrouble(trouble));
    m_unread.setText(text);
    m_unread.setVisible(!m_doc.Troubles().empty());
}
