#pragma once

#include "platform/Notice.h"

#include <QString>

class QWidget;

// Message boxes under the product's name. Their text is never read as markup.

void ShowInformation(QWidget* parent, const QString& text);
void ShowWarning(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text, const QString& caption = {});
bool AskYesNo(QWidget* parent, const QString& text);
bool AskOkCancel(QWidget* parent, const QString& text);
bool AskRetryCancel(QWidget* parent, const QString& text);

/// The NoticePresenter of programs with windows: a box that holds up nothing else.
void PresentNotice(TNotice notice, std::function<void()> dismissed);

/// A tool tip that shows outside text as it is.
QString PlainToolTip(const QString& text);
