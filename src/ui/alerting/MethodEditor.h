#pragma once

#include "alerting/AlertSender.h"
#include "widgets/HelpLauncher.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QVBoxLayout;

/// Where a method editor stands: a page of a notification group, which has a "use" box, or the one page of a
/// single-method notification, which is always in use.
enum class EditorMode { Group, Single };

/// Edits the recipients or the settings of one notification method, in either notification sheet. It reads a
/// `method` element when it opens and writes one at OK; its Test button sends through a sender of its own.
class CMethodEditor : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CMethodEditor)

public:
    /// Why OK is refused, and where the user should go on.
    struct TRefusal {
        QString text;
        QWidget* focus = nullptr;
    };

    /// One for each method id.
    static std::unique_ptr<CMethodEditor> Make(int methodId, EditorMode mode, const TSenderContext& context);

    int MethodId() const { return m_methodId; }
    EditorMode Mode() const { return m_mode; }
    THelpTopic Topic() const;

    /// Always true in a single-method notification.
    bool IsUsed() const;
    void SetUsed(bool used);

    /// Fills the controls; `method` may be null. `existing` tells an edited notification from a new one.
    virtual void Load(const CXmlNode* method, bool existing) = 0;

    virtual std::optional<TRefusal> Check() const = 0;

    /// Whether there is anything to store; a group keeps no element for a method without it.
    virtual bool HasContent() const = 0;

    /// Whether what is entered would alert: asked before a group keeps it unused.
    virtual bool IsComplete() const { return HasContent(); }

    /// Writes the recipients or settings into the element; `name`, `id` and `do` are the sheet's.
    virtual void Store(CXmlNode& method) const = 0;

    bool IsModified() const { return m_modified; }

    /// Asked when a group keeps a method unused that has content, after a change.
    QString UnusedQuestion() const;

    /// Called when the "use" box is clicked.
    void OnUseChanged(std::function<void()> handler) { m_useChanged.push_back(std::move(handler)); }

protected:
    CMethodEditor(int methodId, EditorMode mode, TSenderContext context, const QString& note);

    /// Where the editor puts its controls, below its note and its "use" box.
    QVBoxLayout* Body() const { return m_body; }
    const TSenderContext& Context() const { return m_context; }
    void SetModified() { m_modified = true; }

    /// The message boxes of a test.
    void TellSuccess(const QString& text);
    void TellFailure(const QString& text);

private:
    int m_methodId;
    EditorMode m_mode;
    TSenderContext m_context;
    QCheckBox* m_use = nullptr;
    QVBoxLayout* m_body;
    bool m_modified = false;
    std::vector<std::function<void()>> m_useChanged;
};

/// The method's picture, as it shows a method in use, or greyed.
QIcon MethodPicture(int methodId, bool used = true);

/// The method's name, in the language of this run.
QString MethodName(int methodId);
