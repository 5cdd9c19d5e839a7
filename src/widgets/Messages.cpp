#include "widgets/Messages.h"

#include "platform/Profile.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

namespace {

constexpr auto kYesNo = QMessageBox::Yes | QMessageBox::No;

std::unique_ptr<QMessageBox> MakeBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    auto box = std::make_unique<QMessageBox>(icon, kProductName, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

QMessageBox::Icon IconOf(TNotice::Level level) {
    constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical};
    return kIcons[static_cast<int>(level)];
}

void OpenNotice(const TNotice& notice, const std::function<void()>& dismissed) {
    // A box that is no child of the modal dialog could not be answered while that is open.
    QMessageBox* box = MakeBox(QApplication::activeModalWidget(), IconOf(notice.level), notice.text,
                               notice.onYes ? kYesNo : QMessageBox::Ok)
                           .release();
    box->setModal(false);
    box->setDefaultButton(notice.onYes ? QMessageBox::No : QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(box, &QObject::destroyed, dismissed);
    QObject::connect(box, &QDialog::finished, [onYes = notice.onYes](int button) {
        if (button == QMessageBox::Yes)
            onYes();
    });
    box->show();
}

} // namespace

void ShowInformation(QWidget* parent, const QString& text) {
    MakeBox(parent, QMessageBox::Information, text)->exec();
}

void ShowWarning(QWidget* parent, const QString& text) {
    MakeBox(parent, QMessageBox::Warning, text)->exec();
}

void ShowError(QWidget* parent, const QString& text, const QString& caption) {
    const auto box = MakeBox(parent, QMessageBox::Critical, text);
    if (!caption.isEmpty())
        box->setWindowTitle(caption);
    box->exec();
}

bool AskYesNo(QWidget* parent, const QString& text) {
    return MakeBox(parent, QMessageBox::Question, text, kYesNo)->exec() == QMessageBox::Yes;
}

bool AskOkCancel(QWidget* parent, const QString& text) {
    return MakeBox(parent, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel)->exec() ==
           QMessageBox::Ok;
}

bool AskRetryCancel(QWidget* parent, const QString& text) {
    return MakeBox(parent, QMessageBox::Warning, text, QMessageBox::Retry | QMessageBox::Cancel)->exec() ==
           QMessageBox::Retry;
}

void PresentNotice(TNotice notice, std::function<void()> dismissed) {
    QMetaObject::invokeMethod(
        qApp, [notice = std::move(notice), dismissed = std::move(dismissed)] { OpenNotice(notice, dismissed); },
        Qt::QueuedConnection);
}

QString PlainToolTip(const QString& text) {
    return text.isEmpty() ? text : "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}
