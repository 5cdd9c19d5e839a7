#pragma once

class CAppEnv;
class QWidget;

/// Runs the sheet of the settings that the senders share: the mail server and texts, the WinPopup text, the
/// SMS account and the SMS gateway. `monitoring` keeps the gateway's own settings shut.
void ShowNotiSettingSheet(CAppEnv& env, bool monitoring, QWidget* parent);

/// The gateway's services and spool folders.
void ShowSmsGatewayDialog(bool folders, QWidget* parent);
