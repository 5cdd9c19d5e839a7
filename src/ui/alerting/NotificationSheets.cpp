#include "ui/alerting/NotificationSheets.h"

#include "base/Text.h"
#include "base/XmlParser.h"
#include "core/model/StationDoc.h"
#include "ui/alerting/MethodEditor.h"
#include "widgets/Form.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/Sheet.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>

namespace {

constexpr int kStoreActions = kReportSelection | kSortSiblings | kFocusTree | kSelectItem;

/// The container "ROOT" of a stored text, and its `notifications`, made when it is missing.
struct TWorkingTree {
    std::unique_ptr<CXmlNode> root = std::make_unique<CXmlNode>("ROOT");
    CXmlNode* notifications = nullptr;

    explicit TWorkingTree(const std::string& text) {
        // What the parser read before an error stays.
        (void)CXmlParser(text, *root).Parse();
        notifications = root->FindChild("notifications");
    }

    CXmlNode& EnsureNotifications(bool single) {
        if (!notifications) {
            notifications = &root->AppendElement("notifications");
            if (single) {
                notifications->SetAttribute("group", "no");
                notifications->SetAttribute("desc", "");
            }
        }
        return *notifications;
    }

    std::string Text() const { return root->ToString(); }
};

/// A name that another notification has already, without regard to case.
bool IsNameTaken(const CStationDoc& doc, const QString& name, const QString& openingName) {
    if (name.compare(openingName, Qt::CaseInsensitive) == 0)
        return false;
    return doc.FindNotificationGroup(name.toStdString()) != nullptr;
}

/// Stores a new notification or the changes of one. The user has been told when it fails.
CNotificationNode* Store(CStationDoc& doc, CNotificationNode* node, const TNotificationRow& row) {
    if (!node)
        return doc.AddNotificationGroup(row);
    return doc.UpdateNotificationGroup(*node, row, kStoreActions) ? node : nullptr;
}

class CAlertSheet;

/// The name, the description, and which methods are in use.
class CGeneralPage : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CGeneralPage)

public:
    CGeneralPage(CAlertSheet& sheet, const std::string& name, const std::string& description);

    QString Name() const { return ToQString(m_name); }
    const std::string& Description() const { return m_description; }
    bool OnApply() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CAlertSheet& m_sheet;
    std::string m_name;
    std::string m_description;
    QString m_openingName;
    QTreeWidget* m_summary;
};

/// One method of the group, with its "use" box.
class CMethodPage : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CMethodPage)

public:
    CMethodPage(CAlertSheet& sheet, std::unique_ptr<CMethodEditor> editor);

    CMethodEditor& Editor() const { return *m_editor; }
    bool OnApply() override;

private:
    CAlertSheet& m_sheet;
    CMethodEditor* m_editor;
};

/// A notification group: its general page and one page for each method, chosen from a bar of pictures that
/// shows which methods are in use.
class CAlertSheet : public CSheet {
    Q_DECLARE_TR_FUNCTIONS(CAlertSheet)

public:
    CAlertSheet(const TSheetContext& context, CNotificationNode* group)
        : CSheet(group ? tr("Properties") : tr("New Notification group"), context.parent, Style::IconBar),
          m_context(context),
          m_group(group),
          m_tree(group ? group->Config().GetText() : std::string()) {
        setObjectName("notificationGroupSheet");
        CXmlNode& notifications = m_tree.EnsureNotifications(false);
        m_general =
            AddPage<CGeneralPage>(*this, group ? group->Name() : std::string(), notifications.GetAttribute("desc"));
        SetPageIcon(m_general, Picture("tree/notification-group"));
        for (int id = 0; id < kMethodCount; ++id) {
            auto* page = AddPage<CMethodPage>(*this, CMethodEditor::Make(id, EditorMode::Group, context.senders));
            const CXmlNode* method = FindMethod(id);
            page->Editor().Load(method, group != nullptr);
            page->Editor().SetUsed(method && method->GetAttribute("do") == "1");
            m_methods.push_back(page);
            ShowState(id);
            page->Editor().OnUseChanged([this, id] { ShowState(id); });
        }
    }

    CStationDoc& Doc() const { return m_context.doc; }
    CNotificationNode* Group() const { return m_group; }
    CNotificationNode* Stored() const { return m_stored; }
    CXmlNode& Notifications() const { return *m_tree.notifications; }
    const std::vector<CMethodPage*>& Methods() const { return m_methods; }

    /// The element of that method, by its keyword; the last when there are several.
    CXmlNode* FindMethod(int methodId) const {
        CXmlNode* found = nullptr;
        for (int i = 0; i < Notifications().ChildCount(); ++i) {
            CXmlNode* child = Notifications().GetChild(i);
            if (child->IsElement() && EqualsNoCase(child->GetAttribute("name"), kMethodNames[methodId]))
                found = child;
        }
        return found;
    }

    void ShowState(int methodId) {
        SetPageIcon(m_methods[methodId], MethodPicture(methodId, m_methods[methodId]->Editor().IsUsed()));
    }

protected:
    bool Commit() override {
        Notifications().SetAttribute("desc", m_general->Description());
        m_stored = Store(Doc(), m_group, {m_general->Name().toStdString(), m_tree.Text()});
        return m_stored != nullptr;
    }

private:
    TSheetContext m_context;
    CNotificationNode* m_group;
    CNotificationNode* m_stored = nullptr;
    TWorkingTree m_tree;
    CGeneralPage* m_general;
    std::vector<CMethodPage*> m_methods;
};

CGeneralPage::CGeneralPage(CAlertSheet& sheet, const std::string& name, const std::string& description)
    : CSheetPage(tr("General"), {"alert_group.htm"}),
      m_sheet(sheet),
      m_name(name),
      m_description(description),
      m_openingName(ToQString(name)),
      m_summary(new QTreeWidget) {
    AddGroup(tr("General Information"));
    AddRow(tr("Name :"), BindText("name", m_name))->setFocus();
    AddRow(tr("Description :"), BindText("description", m_description));
    m_summary->setObjectName("summary");
    m_summary->setRootIsDecorated(false);
    m_summary->setHeaderLabels({tr("Notification"), tr("Status")});
    AddRow(tr("Summary :"), m_summary);
    connect(m_summary, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { m_sheet.SelectPage(m_summary->indexOfTopLevelItem(item) + 1); });
}

void CGeneralPage::showEvent(QShowEvent* event) {
    m_summary->clear();
    for (const CMethodPage* page : m_sheet.Methods()) {
        const bool used = page->Editor().IsUsed();
        auto* row = new QTreeWidgetItem({MethodName(page->Editor().MethodId()), used ? tr("Enabled") : tr("Disabled")});
        row->setIcon(0, MethodPicture(page->Editor().MethodId(), used));
        m_summary->addTopLevelItem(row);
    }
    m_summary->resizeColumnToContents(0);
    CSheetPage::showEvent(event);
}

bool CGeneralPage::OnApply() {
    QLineEdit& name = *findChild<QLineEdit*>("name");
    if (m_name.empty())
        return Refuse(tr("You must type a notification group name."), &name);
    if (IsNameTaken(m_sheet.Doc(), Name(), m_openingName))
        return Refuse(tr("A notification with the name you specified already exists.\nSpecify a different name."),
                      &name);
    return true;
}

CMethodPage::CMethodPage(CAlertSheet& sheet, std::unique_ptr<CMethodEditor> editor)
    : CSheetPage(MethodName(editor->MethodId()), editor->Topic()), m_sheet(sheet), m_editor(editor.release()) {
    AddRow(m_editor);
}

bool CMethodPage::OnApply() {
    if (const auto refusal = m_editor->Check())
        return Refuse(refusal->text, refusal->focus);
    if (m_editor->IsModified() && m_editor->IsComplete() && !m_editor->IsUsed()) {
        m_sheet.SelectPage(this);
        const auto answer = QMessageBox::warning(this, windowTitle(), m_editor->UnusedQuestion(),
                                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Yes) {
            m_editor->SetUsed(true);
            m_sheet.ShowState(m_editor->MethodId());
        }
    }
    const int id = m_editor->MethodId();
    CXmlNode* method = m_sheet.FindMethod(id);
    if (method)
        method->RemoveAllChildren();
    if (!m_editor->HasContent()) {
        if (method)
            m_sheet.Notifications().RemoveChild(method);
        return true;
    }
    if (!method) {
        method = &m_sheet.Notifications().AppendElement("method");
        method->SetAttribute("name", kMethodNames[id]);
        method->SetAttribute("id", std::to_string(id));
    }
    m_editor->Store(*method);
    method->SetAttribute("do", m_editor->IsUsed() ? "1" : "0");
    return true;
}

/// The one page of a notification of a single method.
class CNotificationPage : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CNotificationPage)

public:
    CNotificationPage(CStationDoc& doc, std::unique_ptr<CMethodEditor> editor, const std::string& name)
        : CSheetPage(MethodName(editor->MethodId()), editor->Topic()),
          m_doc(doc),
          m_editor(editor.release()),
          m_name(name),
          m_openingName(ToQString(name)) {
        AddGroup(tr("Name"));
        m_nameField = AddRow(tr("Name :"), BindText("name", m_name));
        EndGroup();
        AddRow(m_editor);
    }

    CMethodEditor& Editor() const { return *m_editor; }
    QString Name() const { return ToQString(m_name); }

    bool OnApply() override {
        if (m_name.empty())
            return Refuse(tr("You must type a notification name."), m_nameField);
        if (IsNameTaken(m_doc, Name(), m_openingName))
            return Refuse(tr("A notification with the name you specified already exists.\nSpecify a different "
                             "name."),
                          m_nameField);
        if (const auto refusal = m_editor->Check())
            return Refuse(refusal->text, refusal->focus);
        return true;
    }

private:
    CStationDoc& m_doc;
    CMethodEditor* m_editor;
    std::string m_name;
    QString m_openingName;
    QLineEdit* m_nameField;
};

/// A notification of one method: its name and its recipients or settings.
class CNotificationSheet : public CSheet {
    Q_DECLARE_TR_FUNCTIONS(CNotificationSheet)

public:
    CNotificationSheet(const TSheetContext& context, CNotificationNode* node, int methodId)
        : CSheet(node ? tr("Properties") : tr("New Notification"), context.parent),
          m_context(context),
          m_node(node),
          m_tree(node ? node->Config().GetText() : std::string()) {
        setObjectName("notificationSheet");
        CXmlNode& notifications = m_tree.EnsureNotifications(true);
        m_method = notifications.FindChild("method");
        if (!m_method) {
            m_method = &notifications.AppendElement("method");
            m_method->SetAttribute("name", kMethodNames[methodId]);
            m_method->SetAttribute("id", std::to_string(methodId));
            m_method->SetAttribute("do", "1");
        }
        m_page =
            AddPage<CNotificationPage>(context.doc, CMethodEditor::Make(methodId, EditorMode::Single, context.senders),
                                       node ? node->Name() : std::string());
        m_page->Editor().Load(m_method, node != nullptr);
    }

    CNotificationNode* Stored() const { return m_stored; }

protected:
    bool Commit() override {
        m_method->RemoveAllChildren();
        m_page->Editor().Store(*m_method);
        m_stored = Store(m_context.doc, m_node, {m_page->Name().toStdString(), m_tree.Text()});
        return m_stored != nullptr;
    }

private:
    TSheetContext m_context;
    CNotificationNode* m_node;
    CNotificationNode* m_stored = nullptr;
    TWorkingTree m_tree;
    CXmlNode* m_method;
    CNotificationPage* m_page;
};

} // namespace

CNotificationNode* EditNotificationGroup(const TSheetContext& context, CNotificationNode* group, int page) {
    CAlertSheet sheet(context, group);
    sheet.SelectPage(std::clamp(page, 0, static_cast<int>(kMethodCount)));
    return sheet.exec() == QDialog::Accepted ? sheet.Stored() : nullptr;
}

CNotificationNode* EditNotification(const TSheetContext& context, CNotificationNode* notification, int methodId) {
    if (notification)
        methodId = notification->Config().GetFirstMethodId();
    if (methodId < 0 || methodId >= kMethodCount)
        methodId = kMethodWinPopup;
    CNotificationSheet sheet(context, notification, methodId);
    return sheet.exec() == QDialog::Accepted ? sheet.Stored() : nullptr;
}
