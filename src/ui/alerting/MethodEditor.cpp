#include "ui/alerting/MethodEditor.h"

#include "alerting/EmailSender.h"
#include "alerting/ExeSender.h"
#include "alerting/SmsInterSender.h"
#include "alerting/SmsSender.h"
#include "alerting/SoundSender.h"
#include "alerting/WinPopupSender.h"
#include "base/Text.h"
#include "ui/alerting/AddNumberDlg.h"
#include "ui/common/WaitCursor.h"
#include "widgets/Form.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace fs = std::filesystem;

namespace {

/// What the method pages differ in.
struct TMethodTexts {
    const char* name;
    const char* useBox;
    const char* unusedQuestion;
};

constexpr TMethodTexts kTexts[kMethodCount] = {
    {QT_TRANSLATE_NOOP("CMethodEditor", "WinPopup"), QT_TRANSLATE_NOOP("CMethodEditor", "Use 'WinPopup' notification"),
     QT_TRANSLATE_NOOP("CMethodEditor",
                       "The 'Use WinPopup notification' box remains unchecked, which causes the Quorvane not to send "
                       "any messages to the listed accounts although detects the Service DOWN.\n\nDo you want to "
                       "check it now?")},
    {QT_TRANSLATE_NOOP("CMethodEditor", "E-mail"), QT_TRANSLATE_NOOP("CMethodEditor", "Use 'E-mail' notification"),
     QT_TRANSLATE_NOOP("CMethodEditor",
                       "The 'Use E-mail notification' box remains unchecked, which causes the Quorvane not to send any "
                       "emails to the listed accounts although detects the Service DOWN.\n\nDo you want to check it "
                       "now?")},
    {QT_TRANSLATE_NOOP("CMethodEditor", "SMS Korea"),
     QT_TRANSLATE_NOOP("CMethodEditor", "Use 'SMS Korea' notification"),
     QT_TRANSLATE_NOOP("CMethodEditor",
                       "The 'Use SMS Korea notification' box remains unchecked, which causes the Quorvane not to send "
                       "any messages to the listed phone numbers although detects the Service DOWN.\n\nDo you want to "
                       "check it now?")},
    {QT_TRANSLATE_NOOP("CMethodEditor", "Sound"), QT_TRANSLATE_NOOP("CMethodEditor", "Use 'Sound' notification"),
     QT_TRANSLATE_NOOP("CMethodEditor",
                       "The 'Use Sound notification' box remains unchecked, which causes the Quorvane not to play "
                       "sound although detects the Service DOWN.\n\nDo you want to check it now?")},
    {QT_TRANSLATE_NOOP("CMethodEditor", "Execute Application"),
     QT_TRANSLATE_NOOP("CMethodEditor", "Use 'Execute Application' notification"),
     QT_TRANSLATE_NOOP("CMethodEditor",
                       "The 'Use Execute Application notification' box remains unchecked, which causes the Quorvane "
                       "not to execute certain application although detects the Service DOWN.\n\nDo you want to "
                       "check it now?")},
    {QT_TRANSLATE_NOOP("CMethodEditor", "Execute VB script"),
     QT_TRANSLATE_NOOP("CMethodEditor", "Use 'Execute VB Script' notification"),
     QT_TRANSLATE_NOOP("CMethodEditor",
                       "The 'Use Execute VB Script notification' box remains unchecked, which causes the Quorvane not "
                       "to execute certain script file although detects the Service DOWN.\n\nDo you want to check it "
                       "now?")},
    {QT_TRANSLATE_NOOP("CMethodEditor", "SMS(Pager) International"),
     QT_TRANSLATE_NOOP("CMethodEditor", "Use 'SMS(Pager) International' notification"),
     QT_TRANSLATE_NOOP("CMethodEditor",
                       "The 'Use SMS(Pager) International notification' box remains unchecked, which causes the "
                       "Quorvane not to send any messages to the listed phone numbers although detects the Service "
                       "DOWN.\n\nDo you want to check it now?")},
};

constexpr const char* kDefaultParameters = R"("%g" "%d" "%s" "%w" "%r" "%c" "%m" "%i" "%t")";
constexpr int kMaxPath = 255;

QString Translated(const char* text) {
    return QCoreApplication::translate("CMethodEditor", text);
}

bool FileExists(const QString& path) {
    std::error_code error;
    return !path.isEmpty() && fs::is_regular_file(fs::path(path.toStdString()), error);
}

/// The child elements of a method, whatever their name.
std::vector<const CXmlNode*> Children(const CXmlNode* method) {
    std::vector<const CXmlNode*> children;
    for (int i = 0; method && i < method->ChildCount(); ++i) {
        if (method->GetChild(i)->IsElement())
            children.push_back(method->GetChild(i));
    }
    return children;
}

/// Computer names or mail addresses, typed into a field and kept sorted.
class CAccountListEditor : public CMethodEditor {
    Q_DECLARE_TR_FUNCTIONS(CAccountListEditor)

public:
    CAccountListEditor(int methodId, EditorMode mode, const TSenderContext& context)
        : CMethodEditor(methodId, mode, context,
                        methodId == kMethodWinPopup ? tr("Send WinPopup message to computers in the local network.")
                                                    : tr("Add accounts to receive an alert mail.")),
          m_field(new QLineEdit),
          m_list(new QListWidget),
          m_add(MakeButton("add", tr("&Add"), [this] { Add(); })),
          m_delete(MakeButton("delete", tr("&Delete"), [this] { Delete(); })),
          m_test(MakeButton("test", tr("&Test"), [this] { Test(); })) {
        m_field->setObjectName("account");
        m_list->setObjectName("recipients");
        m_list->setSortingEnabled(true);
        auto* group = new QGroupBox(tr("Recipients"));
        auto* form = new QFormLayout(group);
        form->addRow(tr("Account :"), SideBySide({m_field, m_add}));
        form->addRow(tr("List :"), m_list);
        form->addRow(SideBySide({new QWidget, m_delete, m_test}));
        Body()->addWidget(group);
        connect(m_field, &QLineEdit::textChanged, this, [this] { Refresh(); });
        connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { Refresh(); });
        OnUseChanged([this] { Refresh(); });
        m_field->installEventFilter(this);
        m_list->installEventFilter(this);
        Refresh();
    }

    void Load(const CXmlNode* method, bool) override {
        for (const CXmlNode* child : Children(method))
            m_list->addItem(ToQString(child->GetAttribute("value")));
        Refresh();
    }

    std::optional<TRefusal> Check() const override {
        if (m_list->count() == 0 && IsUsed())
            return TRefusal{MethodId() == kMethodWinPopup
                                ? tr("You must add one or more accounts.")
                                : tr("You must add one or more accounts.", "e-mail addresses"),
                            m_field};
        return std::nullopt;
    }

    bool HasContent() const override { return m_list->count() > 0; }

    void Store(CXmlNode& method) const override {
        const char* element = MethodId() == kMethodWinPopup ? "account" : "address";
        for (int i = 0; i < m_list->count(); ++i)
            method.AppendElement(element).SetAttribute("value", m_list->item(i)->text().toStdString());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched == m_field) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_add->isEnabled()) {
                Add();
                return true;
            }
        }
        if (event->type() == QEvent::KeyRelease && watched == m_list &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
            Delete();
        return CMethodEditor::eventFilter(watched, event);
    }

private:
    void Refresh() {
        // WinPopup takes names only while it is in use; mail addresses may be collected before.
        m_add->setEnabled(!m_field->text().isEmpty() && (MethodId() == kMethodEmail || IsUsed()));
        const bool selected = !m_list->selectedItems().isEmpty();
        m_delete->setEnabled(selected);
        m_test->setEnabled(selected);
    }

    void Add() {
        if (m_field->text().isEmpty())
            return;
        m_list->addItem(m_field->text());
        m_field->clear();
        SetModified();
    }

    void Delete() {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        if (selected.isEmpty())
            return;
        delete selected.front();
        SetModified();
        Refresh();
    }

    void Test() {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        if (selected.isEmpty())
            return;
        const std::string recipient = selected.front()->text().toStdString();
        if (MethodId() == kMethodWinPopup) {
            if (!recipient.empty() && CWinPopupSender(Context()).TestSend(recipient))
                TellSuccess(tr("Send an WinPopup message for test."));
            else
                TellFailure(tr("Failed to send a notification for test."));
            return;
        }
        std::string error;
        int result = 0;
        {
            const CWaitCursor wait;
            result = CEmailSender(Context()).TestMail(recipient, error);
        }
        if (result == 0)
            TellSuccess(tr("Send an e-mail message for test."));
        else
            TellFailure(Fill(tr("Sending email failure : %1"), error));
    }

    QLineEdit* m_field;
    QListWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_test;
};

/// Phone or pager numbers, added through the add-number dialog; the newest stands at the top.
class CNumberListEditor : public CMethodEditor {
    Q_DECLARE_TR_FUNCTIONS(CNumberListEditor)

public:
    CNumberListEditor(int methodId, EditorMode mode, const TSenderContext& context)
        : CMethodEditor(methodId, mode, context,
                        methodId == kMethodSms
                            ? tr("Add mobile phone numbers to receive an alert message.\nYou can use only this "
                                 "notification in Korea, South.")
                            : tr("Quorvane sends alphanumeric messages to mobile phones or pagers through the spool "
                                 "folders of smstools.\nYou can use it all over the world except for Korea, South.")),
          m_list(new QTreeWidget),
          m_delete(MakeButton("delete", tr("&Delete"), [this] { Delete(); })),
          m_test(MakeButton("test", tr("&Test"), [this] { Test(); })) {
        m_list->setObjectName("recipients");
        m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({methodId == kMethodSms ? tr("Phone number") : tr("Number")});
        if (methodId == kMethodSms && mode == EditorMode::Group)
            Body()->addWidget(
                MakeNote(tr("It requires registering a user and charging coins.\nFor more information, see Help.")));
        auto* group = new QGroupBox(methodId == kMethodSms ? tr("Phone numbers") : tr("Numbers"));
        auto* layout = new QHBoxLayout(group);
        layout->addWidget(m_list, 1);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(MakeButton("add", tr("&Add"), [this] { Add(); }));
        buttons->addWidget(m_delete);
        buttons->addWidget(m_test);
        buttons->addStretch();
        layout->addLayout(buttons);
        Body()->addWidget(group);
        connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { Refresh(); });
        m_list->installEventFilter(this);
        Refresh();
    }

    void Load(const CXmlNode* method, bool) override {
        for (const CXmlNode* child : Children(method))
            m_list->insertTopLevelItem(0, new QTreeWidgetItem({ToQString(child->GetAttribute("phone"))}));
        Refresh();
    }

    std::optional<TRefusal> Check() const override {
        if (m_list->topLevelItemCount() == 0 && IsUsed())
            return TRefusal{tr("You must add one or more Cellphone numbers."), nullptr};
        return std::nullopt;
    }

    bool HasContent() const override { return m_list->topLevelItemCount() > 0; }

    void Store(CXmlNode& method) const override {
        for (int i = 0; i < m_list->topLevelItemCount(); ++i)
            method.AppendElement("account").SetAttribute("phone", m_list->topLevelItem(i)->text(0).toStdString());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && watched == m_list &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
            Delete();
        return CMethodEditor::eventFilter(watched, event);
    }

private:
    void Refresh() {
        const bool selected = !m_list->selectedItems().isEmpty();
        m_delete->setEnabled(selected);
        m_test->setEnabled(selected);
    }

    void Add() {
        CAddNumberDlg dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        m_list->insertTopLevelItem(0, new QTreeWidgetItem({dialog.Number().trimmed()}));
        SetModified();
    }

    void Delete() {
        if (m_list->selectedItems().isEmpty() ||
            !AskYesNo(this, tr("Are you sure you want to remove the selected recipient?")))
            return;
        qDeleteAll(m_list->selectedItems());
        SetModified();
        Refresh();
    }

    /// The topmost selected number.
    std::optional<std::string> Selected() const {
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            if (m_list->topLevelItem(i)->isSelected())
                return m_list->topLevelItem(i)->text(0).toStdString();
        }
        return std::nullopt;
    }

    void Test() {
        const std::optional<std::string> number = Selected();
        if (!number)
            return;
        if (MethodId() == kMethodSms) {
            std::string answer;
            const CWaitCursor wait;
            if (CSmsSender(Context()).TestSend(*number, answer))
                ShowInformation(this, Fill(tr("Success : %1"), answer));
            else
                ShowInformation(this, Fill(tr("Sending SMS failure : %1"), answer));
            return;
        }
        if (CSmsInterSender(Context()).TestSend("test", *number) > 0)
            ShowInformation(this, Fill(tr("Success of queueing.\nIf you want to know whether message sent or not, "
                                          "Open Notification Log window\nService is %1"),
                                       "test"));
        else
            ShowInformation(this, tr("Failure of queueing."));
    }

    QTreeWidget* m_list;
    QPushButton* m_delete;
    QPushButton* m_test;
};

/// The beep or a wave file.
class CSoundEditor : public CMethodEditor {
    Q_DECLARE_TR_FUNCTIONS(CSoundEditor)

public:
    enum Kind { kBeep, kWave, kNone };

    CSoundEditor(EditorMode mode, const TSenderContext& context)
        : CMethodEditor(kMethodSound, mode, context,
                        tr("The selected WAV sound file will be played on the soundcard of the computer Quorvane "
                           "runs on.")),
          m_beep(new QRadioButton(tr("BEEP Sound"))),
          m_wave(new QRadioButton(tr("WAV Sound"))),
          m_path(new QLineEdit),
          m_browse(MakeButton("browse", tr("..."), [this] { Browse(); })),
          m_test(MakeButton("test", tr("&Test"), [this] { Test(); })) {
        m_beep->setObjectName("beep");
        m_wave->setObjectName("wave");
        m_path->setObjectName("wavePath");
        auto* kinds = new QButtonGroup(this);
        kinds->addButton(m_beep, kBeep);
        kinds->addButton(m_wave, kWave);
        auto* group = new QGroupBox(tr("Sound"));
        auto* layout = new QVBoxLayout(group);
        layout->addWidget(m_beep);
        layout->addWidget(m_wave);
        layout->addWidget(SideBySide({m_path, m_browse}));
        layout->addWidget(SideBySide({new QWidget, m_test}));
        Body()->addWidget(group);
        connect(kinds, &QButtonGroup::idClicked, this, [this](int kind) {
            if (kind != m_kind)
                SetModified();
            m_kind = kind;
            Refresh();
        });
        connect(m_path, &QLineEdit::textEdited, this, [this] { SetModified(); });
        Refresh();
    }

    void Load(const CXmlNode* method, bool) override {
        const std::string kind = method ? method->GetAttribute("div") : std::string();
        // A group's page chooses BEEP where no kind is stored, also for a group without a sound yet.
        if (EqualsNoCase(kind, "wav"))
            m_kind = kWave;
        else if (EqualsNoCase(kind, "beep") || (Mode() == EditorMode::Group && CompareNoCase(kind, "beep") < 0))
            m_kind = kBeep;
        else
            m_kind = kNone;
        m_chosenForUser = !method && m_kind == kBeep;
        m_beep->setChecked(m_kind == kBeep);
        m_wave->setChecked(m_kind == kWave);
        if (method)
            m_path->setText(ToQString(method->GetAttribute("wavpath")));
        Refresh();
    }

    std::optional<TRefusal> Check() const override {
        if (m_kind == kNone && IsUsed())
            return TRefusal{tr("You must select BEEP or WAV Sound."), m_beep};
        if (m_kind == kWave && !FileExists(m_path->text()))
            return TRefusal{tr("File not found."), m_path};
        return std::nullopt;
    }

    // BEEP chosen for a new group is no sound that the user asked for, until it is used or changed.
    bool HasContent() const override {
        return (m_kind != kNone && (!m_chosenForUser || IsUsed() || IsModified())) || !m_path->text().isEmpty();
    }
    bool IsComplete() const override { return m_kind == kBeep || (m_kind == kWave && FileExists(m_path->text())); }

    void Store(CXmlNode& method) const override {
        method.SetAttribute("div", m_kind == kBeep ? "beep" : m_kind == kWave ? "wav" : "");
        method.SetAttribute("wavpath", m_path->text().toStdString());
    }

private:
    void Refresh() {
        m_path->setEnabled(m_kind == kWave);
        m_browse->setEnabled(m_kind == kWave);
        m_test->setEnabled(m_kind != kNone);
    }

    void Browse() {
        const QString file =
            QFileDialog::getOpenFileName(this, {}, m_path->text(), tr("Wave files (*.wav);;All files (*)"));
        if (!file.isEmpty()) {
            m_path->setText(file);
            SetModified();
        }
    }

    void Test() {
        if (m_kind == kNone)
            return;
        if (m_kind == kWave && !FileExists(m_path->text())) {
            TellFailure(tr("File not found."));
            return;
        }
        if (!CSoundSender(Context()).TestSound(m_kind == kWave, m_path->text().toStdString()))
            TellFailure(tr("Failed to send a notification for test."));
    }

    QRadioButton* m_beep;
    QRadioButton* m_wave;
    QLineEdit* m_path;
    QPushButton* m_browse;
    QPushButton* m_test;
    int m_kind = kNone;
    bool m_chosenForUser = false;
};

/// A program or a VBScript file, and the words it is given.
class CProgramEditor : public CMethodEditor {
    Q_DECLARE_TR_FUNCTIONS(CProgramEditor)

public:
    CProgramEditor(int methodId, EditorMode mode, const TSenderContext& context)
        : CMethodEditor(methodId, mode, context,
                        (methodId == kMethodExe ? tr("Specify an application file and parameters.")
                                                : tr("Specify an vb script file and parameters.")) +
                            '\n' +
                            tr("You can use the given placeholders as parameters for further processing in the "
                               "program. See Help. (F1)")),
          m_path(new QLineEdit),
          m_parameters(new QLineEdit(kDefaultParameters)),
          m_test(MakeButton("test", tr("&Test"), [this] { Test(); })) {
        m_path->setObjectName("file");
        m_path->setMaxLength(kMaxPath);
        m_parameters->setObjectName("parameters");
        auto* group = new QGroupBox(methodId == kMethodExe ? tr("Application") : tr("VB Script"));
        auto* form = new QFormLayout(group);
        form->addRow(methodId == kMethodExe ? tr("Application :") : tr("VB Script file :"),
                     SideBySide({m_path, MakeButton("browse", tr("..."), [this] { Browse(); })}));
        form->addRow(tr("Parameters :"), m_parameters);
        form->addRow(SideBySide({new QWidget, m_test}));
        Body()->addWidget(group);
        connect(m_path, &QLineEdit::textChanged, this, [this] {
            SetModified();
            Refresh();
        });
        connect(m_parameters, &QLineEdit::textEdited, this, [this] { SetModified(); });
        OnUseChanged([this] { Refresh(); });
        Refresh();
    }

    void Load(const CXmlNode* method, bool existing) override {
        if (method)
            m_path->setText(ToQString(method->GetAttribute("filepath")));
        // A new notification keeps the default words.
        if (method && (existing || Mode() == EditorMode::Group))
            m_parameters->setText(ToQString(method->GetAttribute("parameter")));
        Refresh();
    }

    std::optional<TRefusal> Check() const override {
        if (m_path->text().isEmpty())
            return IsUsed() ? std::optional(TRefusal{tr("A file name is required."), m_path}) : std::nullopt;
        if (!FileExists(m_path->text()))
            return TRefusal{tr("File not found."), m_path};
        return std::nullopt;
    }

    bool HasContent() const override { return !m_path->text().isEmpty(); }

    void Store(CXmlNode& method) const override {
        method.SetAttribute("filepath", m_path->text().toStdString());
        method.SetAttribute("parameter", m_parameters->text().toStdString());
    }

private:
    void Refresh() { m_test->setEnabled(!m_path->text().isEmpty() && (IsUsed() || Mode() == EditorMode::Single)); }

    void Browse() {
        const QString filter = MethodId() == kMethodExe ? tr("Programs and scripts (*);;Shell scripts (*.sh)")
                                                        : tr("VBS files (*.vbs);;All files (*)");
        const QString file = QFileDialog::getOpenFileName(this, {}, m_path->text(), filter);
        if (!file.isEmpty())
            m_path->setText(file);
    }

    void Test() {
        if (!FileExists(m_path->text()))
            return;
        const std::string file = m_path->text().toStdString();
        const std::string parameters = m_parameters->text().toStdString();
        const bool started = MethodId() == kMethodExe ? CExeSender(Context()).TestExecute(file, parameters)
                                                      : CVbsSender(Context()).TestExecute(file, parameters);
        if (!started)
            TellFailure(tr("Failed to send a notification for test."));
    }

    QLineEdit* m_path;
    QLineEdit* m_parameters;
    QPushButton* m_test;
};

} // namespace

std::unique_ptr<CMethodEditor> CMethodEditor::Make(int methodId, EditorMode mode, const TSenderContext& context) {
    switch (methodId) {
    case kMethodWinPopup:
    case kMethodEmail:
        return std::make_unique<CAccountListEditor>(methodId, mode, context);
    case kMethodSms:
    case kMethodSmsInter:
        return std::make_unique<CNumberListEditor>(methodId, mode, context);
    case kMethodSound:
        return std::make_unique<CSoundEditor>(mode, context);
    case kMethodExe:
    case kMethodVbs:
        return std::make_unique<CProgramEditor>(methodId, mode, context);
    default:
        return nullptr;
    }
}

CMethodEditor::CMethodEditor(int methodId, EditorMode mode, TSenderContext context, const QString& note)
    : m_methodId(methodId), m_mode(mode), m_context(std::move(context)), m_body(new QVBoxLayout(this)) {
    setObjectName(QString::fromLatin1(kMethodNames[methodId]));
    m_body->setContentsMargins({});
    m_body->addWidget(MakeNote(note));
    if (mode == EditorMode::Group) {
        m_use = new QCheckBox(Translated(kTexts[methodId].useBox));
        m_use->setObjectName("use");
        m_body->addWidget(m_use);
        connect(m_use, &QCheckBox::clicked, this, [this] {
            for (const auto& handler : m_useChanged)
                handler();
        });
    }
}

THelpTopic CMethodEditor::Topic() const {
    return {QString("alert_%1.htm").arg(QString::fromLatin1(kMethodNames[m_methodId]))};
}

bool CMethodEditor::IsUsed() const {
    return !m_use || m_use->isChecked();
}

void CMethodEditor::SetUsed(bool used) {
    if (m_use)
        m_use->setChecked(used);
}

QString CMethodEditor::UnusedQuestion() const {
    return Translated(kTexts[m_methodId].unusedQuestion);
}

void CMethodEditor::TellSuccess(const QString& text) {
    ShowInformation(this, text);
}

void CMethodEditor::TellFailure(const QString& text) {
    ShowWarning(this, text);
}

QIcon MethodPicture(int methodId, bool used) {
    const QIcon picture = Picture("methods/" + QString::fromLatin1(kMethodNames[methodId]));
    if (used)
        return picture;
    constexpr int kSize = 32;
    return QIcon(picture.pixmap(kSize, kSize, QIcon::Disabled));
}

QString MethodName(int methodId) {
    return Translated(kTexts[methodId].name);
}
