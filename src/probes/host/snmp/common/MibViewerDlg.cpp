#include "probes/host/snmp/common/MibViewerDlg.h"

#include "base/Text.h"
#include "base/Tokenizer.h"
#include "platform/Folders.h"
#include "widgets/Form.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/Sheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fstream>

namespace {

/// Lines are read in pieces of this many bytes at most, as the file's writers expect.
constexpr size_t kMaxLineBytes = 259;
constexpr int kSubIdentifierRole = Qt::UserRole;

struct TFindSettings {
    QString text;
    bool down = true;
    bool caseSensitive = false;
};

TFindSettings& LastSearch() {
    static TFindSettings settings;
    return settings;
}

uint32_t Number(std::string_view text) {
    return static_cast<uint32_t>(std::clamp<int64_t>(LeadingInt64(text), 0, UINT32_MAX));
}

bool HasNumber(const QTreeWidgetItem* item, std::string_view text) {
    const QVariant data = item->data(0, kSubIdentifierRole);
    return data.isValid() && data.toUInt() == Number(text);
}

int IndexOf(QTreeWidgetItem* item) {
    return item->parent() ? item->parent()->indexOfChild(item) : item->treeWidget()->indexOfTopLevelItem(item);
}

QTreeWidgetItem* Sibling(QTreeWidgetItem* item, int step) {
    const int index = IndexOf(item) + step;
    if (index < 0)
        return nullptr;
    return item->parent() ? item->parent()->child(index) : item->treeWidget()->topLevelItem(index);
}

QTreeWidgetItem* LastDescendant(QTreeWidgetItem* item) {
    while (item->childCount() > 0)
        item = item->child(item->childCount() - 1);
    return item;
}

} // namespace

CMibViewerDlg::CMibViewerDlg(QWidget* parent, Owner owner, std::string oid, std::string namePath)
    : QDialog(parent),
      m_owner(owner),
      m_oid(std::move(oid)),
      m_namePath(std::move(namePath)),
      m_tree(new QTreeWidget),
      m_path(new QLineEdit(ToQString(m_namePath))) {
    setObjectName("mibViewer");
    setWindowTitle(tr("MIB Viewer"));
    m_path->setObjectName("namePath");
    m_path->setReadOnly(true);
    m_tree->setObjectName("mibTree");
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumSize(360, 320);
    const THelpTopic topic{owner == Owner::Probe ? "svc_snmp.htm" : "util_snmp.htm"};
    auto* buttons = MakeDialogButtons(this, [topic] { return topic; });
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Select"));
    buttons->addButton(MakeButton("find", tr("&Find"), [this] { OpenFind(); }), QDialogButtonBox::ActionRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_path);
    layout->addWidget(m_tree);
    layout->addWidget(buttons);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CMibViewerDlg::Take);
    LoadMibFile(DefaultFile());
}

std::filesystem::path CMibViewerDlg::DefaultFile() {
    return ProgramFolder() / "mib.txt";
}

void CMibViewerDlg::LoadMibFile(const std::filesystem::path& file) {
    const QSignalBlocker quiet(m_tree);
    m_tree->clear();
    std::ifstream in(file);
    if (!in) {
        m_tree->addTopLevelItem(new QTreeWidgetItem(QStringList{tr("No data")}));
        return;
    }
    // The node's picture opens while it is selected.
    QIcon icon = Picture("tree/mib-node");
    icon.addPixmap(Picture("tree/mib-node-open").pixmap(16), QIcon::Selected);
    std::string previous = "0";
    std::string parentOid = "0";
    QTreeWidgetItem* previousItem = nullptr;
    QTreeWidgetItem* remembered = nullptr;
    for (std::string line; std::getline(in, line);) {
        for (size_t start = 0; start == 0 || start < line.size(); start += kMaxLineBytes) {
            const auto fields = CTokenizer(std::string_view(line).substr(start, kMaxLineBytes), "\t\n\r")
                                    .RemainingTokens(CTokenizer::Quotes::KeepTogether);
            const std::string name = fields.empty() ? "" : fields[0];
            const std::string oid = fields.size() < 2 ? "" : fields[1];

            QTreeWidgetItem* parent = nullptr;
            uint32_t subIdentifier = 0;
            if (oid.starts_with(previous + '.')) {
                parent = previousItem;
                subIdentifier = Number(oid.substr(previous.size() + 1));
                parentOid = previous;
            } else if (oid.starts_with(parentOid + '.') && previousItem) {
                parent = previousItem->parent();
                subIdentifier = Number(oid.substr(parentOid.size() + 1));
            } else {
                parent = FindParent(oid, subIdentifier);
            }
            auto* item = new QTreeWidgetItem(QStringList{ToQString(name)});
            item->setData(0, kSubIdentifierRole, subIdentifier);
            item->setIcon(0, icon);
            if (parent)
                parent->addChild(item);
            else
                m_tree->addTopLevelItem(item);
            if (oid == m_oid)
                remembered = item;
            previous = oid;
            previousItem = item;
        }
    }
    if (remembered) {
        m_tree->setCurrentItem(remembered);
        remembered->setExpanded(true);
        Take(remembered);
    }
}

QTreeWidgetItem* CMibViewerDlg::FindParent(const std::string& oid, uint32_t& subIdentifier) const {
    const std::vector<std::string> parts = Split(oid, '.');
    QTreeWidgetItem* item = m_tree->topLevelItem(0);
    if (!item) {
        subIdentifier = Number(oid);
        return nullptr;
    }
    const auto next = [&](size_t level) { return level + 1 < parts.size() ? Number(parts[level + 1]) : 0; };
    for (size_t level = 0; level < parts.size(); ++level) {
        QTreeWidgetItem* match = item;
        while (match && !HasNumber(match, parts[level]))
            match = Sibling(match, 1);
        if (!match) {
            subIdentifier = Number(parts[level]);
            return item->parent();
        }
        if (match->childCount() == 0 || level + 1 == parts.size()) {
            subIdentifier = next(level);
            return match;
        }
        item = match->child(0);
    }
    subIdentifier = 0;
    return nullptr;
}

QTreeWidgetItem* CMibViewerDlg::Next(QTreeWidgetItem* item) const {
    if (!item)
        return m_tree->topLevelItem(0);
    if (item->childCount() > 0)
        return item->child(0);
    for (; item; item = item->parent()) {
        if (QTreeWidgetItem* sibling = Sibling(item, 1))
            return sibling;
    }
    return nullptr;
}

QTreeWidgetItem* CMibViewerDlg::Previous(QTreeWidgetItem* item) const {
    if (!item)
        return m_tree->topLevelItem(0) ? LastDescendant(m_tree->topLevelItem(0)) : nullptr;
    if (QTreeWidgetItem* sibling = Sibling(item, -1))
        return LastDescendant(sibling);
    return item->parent();
}

QTreeWidgetItem* CMibViewerDlg::FindItem(QTreeWidgetItem* start, const QString& text, bool caseSensitive,
                                         int direction) const {
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (QTreeWidgetItem* item = direction > 0 ? Next(start) : Previous(start); item;
         item = direction > 0 ? Next(item) : Previous(item)) {
        if (item->text(0).contains(text, sensitivity))
            return item;
    }
    return nullptr;
}

void CMibViewerDlg::Show(QTreeWidgetItem* item) {
    m_tree->setCurrentItem(item);
    item->setExpanded(true);
}

void CMibViewerDlg::Take(QTreeWidgetItem* item) {
    if (!item || !item->data(0, kSubIdentifierRole).isValid())
        return;
    QStringList numbers;
    QStringList names;
    for (const QTreeWidgetItem* node = item; node; node = node->parent()) {
        numbers.prepend(QString::number(node->data(0, kSubIdentifierRole).toUInt()));
        names.prepend(node->text(0));
    }
    m_oid = numbers.join('.').toStdString();
    m_namePath = names.join('.').toStdString();
    m_path->setText(ToQString(m_namePath));
}

void CMibViewerDlg::accept() {
    if (m_owner == Owner::Probe && m_oid.empty())
        return ShowInformation(this, tr("Select an object to monitor."));
    QDialog::accept();
}

void CMibViewerDlg::OpenFind() {
    CMibFindDlg find(*this);
    find.exec();
}

CMibFindDlg::CMibFindDlg(CMibViewerDlg& viewer) : QDialog(&viewer), m_viewer(viewer) {
    setObjectName("mibFind");
    setWindowTitle(tr("Find"));
    TFindSettings& last = LastSearch();
    auto* form = new CForm;
    m_text = form->AddRow(tr("Find what :"), new QLineEdit(last.text));
    m_text->setObjectName("findText");
    auto* matchCase = form->AddRow(new QCheckBox(tr("&Case sensitive")));
    matchCase->setObjectName("caseSensitive");
    matchCase->setChecked(last.caseSensitive);
    auto* up = new QRadioButton(tr("&Up"));
    up->setObjectName("up");
    auto* down = new QRadioButton(tr("&Down"));
    down->setObjectName("down");
    (last.down ? down : up)->setChecked(true);
    form->AddRow(tr("Direction :"), SideBySide({up, down}));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    auto* findNext = buttons->addButton(tr("Find &Next"), QDialogButtonBox::ActionRole);
    findNext->setObjectName("findNext");
    findNext->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(findNext, &QPushButton::clicked, this, [this, matchCase, down] {
        LastSearch().caseSensitive = matchCase->isChecked();
        LastSearch().down = down->isChecked();
        FindNext();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form);
    layout->addWidget(buttons);
}

void CMibFindDlg::FindNext() {
    const QString text = m_text->text();
    if (text.isEmpty())
        return;
    TFindSettings& last = LastSearch();
    QTreeWidgetItem* found = m_viewer.FindItem(m_lastFound, text, last.caseSensitive, last.down ? 1 : -1);
    if (!found)
        return ShowInformation(this, tr("Not found."));
    m_lastFound = found;
    last.text = text;
    m_viewer.Show(found);
}
