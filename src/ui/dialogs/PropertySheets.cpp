#include "ui/dialogs/PropertySheets.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "ui/common/ImageListStore.h"
#include "ui/common/WaitCursor.h"
#include "widgets/Messages.h"
#include "widgets/Sheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int kMaxGroupName = 50;

/// Gives the focus back to where it was when the sheet opened.
class CFocusKeeper {
public:
    CFocusKeeper() : m_focus(QApplication::focusWidget()) {}
    ~CFocusKeeper() {
        if (m_focus)
            m_focus->setFocus();
    }

private:
    QPointer<QWidget> m_focus;
};

/// A white framed area with the large icon and, in a small frame beside it, the small one; empty without an icon.
QPixmap IconArea(int iconType) {
    QPixmap area(64, 36);
    area.fill(Qt::white);
    QPainter painter(&area);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(area.rect().adjusted(0, 0, -1, -1));
    if (iconType >= 0) {
        const QIcon icon = CImageListStore::Instance().ServerIcon(iconType);
        painter.drawPixmap(1, 1, icon.pixmap(32));
        const QRect box(41, area.height() - 21, 20, 20);
        painter.drawRect(box);
        painter.drawPixmap(box.x() + 2, box.y() + 2, icon.pixmap(16));
    }
    return area;
}

/// The icon of a group's or server's page, with a button that opens the picker.
QWidget* IconChooser(const char* name, const QString& text, int& iconType) {
    auto* picture = new QLabel;
    picture->setObjectName("icon");
    const auto show = [picture, &iconType] { picture->setPixmap(IconArea(iconType)); };
    show();
    QPushButton* change = MakeButton(name, text, [picture, &iconType, show] {
        if (const int picked = PickServerIcon(iconType, picture->window()); picked >= 0) {
            iconType = picked;
            show();
        }
    });
    return SideBySide({picture, change});
}

class CEditGroupPage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEditGroup1)

public:
    CEditGroupPage(CStationDoc& doc, CServerGroupNode& group)
        : CSheetPage(tr("General"), {"man_servergroup.htm#property"}),
          m_doc(doc),
          m_group(group),
          m_name(group.Name()) {
        AddRow(tr("ServerGroup name :"), BindText("groupName", m_name, kMaxGroupName));
        AddRow(BindCheck("renameServers", tr("Apply name to all servers"), m_renameServers));
        AddRow(tr("Icon of all servers :"), IconChooser("changeIcons", tr("Change Icons..."), m_iconType));
    }

    bool OnApply() override {
        if (m_name.empty())
            return Refuse(tr("You must type a servergroup name."), findChild<QLineEdit*>("groupName"));
        for (const auto& [name, other] : m_doc.ServerGroups()) {
            if (other.get() != &m_group && EqualsNoCase(name, m_name))
                return Refuse(
                    tr("A ServerGroup with the name you specified already exists. Specify a different name."));
        }
        return true;
    }

    TGroupChange Change() const {
        return {m_name, m_renameServers, m_iconType >= 0 ? std::optional(m_iconType) : std::nullopt};
    }

private:
    CStationDoc& m_doc;
    CServerGroupNode& m_group;
    std::string m_name;
    bool m_renameServers = false;
    int m_iconType = -1;
};

class CEditDevicePage final : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CEditDevice1)

public:
    CEditDevicePage(CStationDoc& doc, const CDeviceNode& device)
        : CSheetPage(tr("General"), {"man_device.htm#property"}), m_row(device.Row()) {
        auto* address = AddRow(tr("IP address :"), new QLabel(ToQString(m_row.address)));
        address->setTextFormat(Qt::PlainText);
        m_group = AddRow(tr("ServerGroup :"), new QComboBox);
        m_group->setObjectName("group");
        m_group->setEditable(true);
        for (const auto& [name, group] : doc.ServerGroups())
            m_group->addItem(ToQString(name));
        m_group->setCurrentText(ToQString(m_row.groupName));
        m_group->lineEdit()->setMaxLength(kMaxGroupName);
        AddRow(tr("Name :"), BindText("name", m_row.name, 64));
        AddRow(tr("Description :"), BindText("description", m_row.description, 255));
        AddRow(tr("Icon :"), IconChooser("changeIcon", tr("Change Icon..."), m_row.iconType));
    }

    bool OnApply() override {
        m_row.groupName = m_group->currentText().toStdString();
        if (!m_row.groupName.empty())
            return true;
        return Refuse(tr("You must type a servergroup name."), m_group);
    }

    const TDeviceRow& Row() const { return m_row; }

private:
    TDeviceRow m_row;
    QComboBox* m_group;
};

class CIconPicker final : public CFormDialog {
    Q_DECLARE_TR_FUNCTIONS(CIconPickerDlg)

public:
    CIconPicker(int current, QWidget* parent)
        : CFormDialog(tr("Icons"), parent, {"man_device.htm#icon"}), m_list(new QListWidget) {
        setObjectName("iconPicker");
        m_list->setObjectName("icons");
        m_list->setViewMode(QListView::IconMode);
        m_list->setIconSize({32, 32});
        m_list->setGridSize({53, 50});
        m_list->setMovement(QListView::Static);
        m_list->setResizeMode(QListView::Adjust);
        m_list->setMinimumSize(400, 260);
        for (int i = 0; i < CImageListStore::kServerIconCount; ++i)
            m_list->addItem(new QListWidgetItem(CImageListStore::Instance().ServerIcon(i), {}));
        if (current >= 0 && current < m_list->count()) {
            m_list->setCurrentRow(current);
            m_list->scrollToItem(m_list->currentItem());
        }
        connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        Form().AddRow(m_list);
    }

    int Chosen() const {
        return m_list->currentItem() && m_list->currentItem()->isSelected() ? m_list->currentRow() : -1;
    }

private:
    QListWidget* m_list;
};

/// Shows the plug-in's settings of the service and stores what the user changed; true when something was stored.
bool ConfigureService(CStationDoc& doc, CServiceNode& service, int page, QWidget* parent) {
    const CPluginCallNote note = service.NoteCalls(PluginCall::ShowingSettings);
    CExtService* object = service.GetUiInstance();
    if (!object)
        return false;
    const int conditions = object->GetAlertConditions();
    if (!object->Configure(parent, doc.GetNotificationNames(), std::max(page, 0)) || !object->IsModified())
        return false;
    const CWaitCursor wait;
    if (!service.SaveFromInstance(*object))
        return false;
    // What was counted for the old rule of every failure means nothing to the new one.
    if ((conditions ^ object->GetAlertConditions()) & kAlertOnEveryFailure)
        service.AlertState() = CAlertState();
    return true;
}

} // namespace

int PickServerIcon(int current, QWidget* parent) {
    CIconPicker picker(current, parent);
    return picker.exec() == QDialog::Accepted ? picker.Chosen() : -1;
}

bool EditGroupProperties(CStationDoc& doc, CServerGroupNode& group, QWidget* parent) {
    const CFocusKeeper focus;
    CSheet sheet(QCoreApplication::translate("CEditGroup1", "Properties"), parent);
    sheet.setObjectName("groupSheet");
    const auto* page = sheet.AddPage<CEditGroupPage>(doc, group);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    const CWaitCursor wait;
    return doc.UpdateServerGroup(group, page->Change());
}

bool EditDeviceProperties(CStationDoc& doc, CDeviceNode& device, QWidget* parent) {
    const CFocusKeeper focus;
    CSheet sheet(QCoreApplication::translate("CEditDevice1", "Properties"), parent);
    sheet.setObjectName("deviceSheet");
    const auto* page = sheet.AddPage<CEditDevicePage>(doc, device);
    if (sheet.exec() != QDialog::Accepted || page->Row() == device.Row())
        return false;
    const CWaitCursor wait;
    return doc.UpdateDevice(device, page->Row(), kSelectItem | kEnsureVisible);
}

bool EditServiceProperties(CStationDoc& doc, CServiceNode& service, int page, QWidget* parent) {
    const CFocusKeeper focus;
    if (!ConfigureService(doc, service, page, parent))
        return false;
    // The views that show the change are the station's own.
    doc.UpdateService(service);
    return true;
}
