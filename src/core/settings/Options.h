#pragma once

#include "platform/Secret.h"

#include <string>

// The program options, in the groups in which they are edited and stored. Each field is named after its row
// in the table `info`. Nothing here checks a range.

struct TMonitorOptions {
    int monitor_interval = 0;     ///< minutes of one cycle
    int monitor_timeout = 0;      ///< seconds that a poll may take
    int monitor_rttthreshold = 0; ///< milliseconds
};

/// What a new service starts with.
struct TAlertOptions {
    int alert_condition = 0; ///< AlertCondition bits
    int alert_interval = 0;  ///< minutes, or kAlertOnlyOnce
    int alert_recentresult = 0;
    int alert_recentfail = 0;
    int alert_failsequence = 0;
};

/// Colours are 0xBBGGRR.
struct TGraphOptions {
    int graph_width = 0;
    int graph_height = 0;
    int graph_linecolor = 0;
    int graph_linebackcolor = 0;
    int graph_backcolor = 0;
    int graph_titlecolor = 0;
};

/// Colours are 0xRRGGBB.
struct TReportOptions {
    int report_chartcolor = 0;
    int report_plotareacolor = 0;
    int report_yaxiscolor = 0;
    int report_textcolor = 0;
    int report_symbolidx = 0;
    int report_symbolsize = 0;
    std::string report_ppttemp;
    std::string report_wordtemp;
    std::string report_savefolder;
};

/// What becomes of old day files. Any other value leaves them where they are.
enum LogBackup : int { kDeleteOldLogs = 0, kMoveOldLogs = 1 };

struct TLoggingOptions {
    int logging_archiveday = 0; ///< days that a day file stays
    std::string logging_savefolder;
    std::string logging_backupfolder;
    int logging_backupflag = kDeleteOldLogs;
};

struct TTitleOptions {
    int title_style1 = 0; ///< a server in the tree
    int title_style2 = 0; ///< a service in the tree
    int title_style3 = 0; ///< a server among the icons
    int title_style4 = 0; ///< a service among the icons
    int title_style5 = 0; ///< a service's graph
};

enum EtcFlag : int {
    kTrayBalloon = 0x01,
    kResultBalloons = 0x02,
    kBlinkErrorIcons = 0x04,
    kMinimizeOnStart = 0x08,
    kHideWhenMinimized = 0x10,
    kLogFollowsSelection = 0x20,
    kMonitorAtLaunch = 0x40,
    kAllEtcFlags = 0x7F,
};

struct TEtcOptions {
    int etc_flags = 0;

    bool Has(EtcFlag flag) const { return (etc_flags & flag) != 0; }
};

struct THtmlViewOptions {
    std::string htmlview_folder;
    std::string htmlview_defaultdoc;
    std::string htmlview_ip;
    int htmlview_port = 0;
    bool htmlview_autostart = true;
};

struct TEmailOptions {
    std::string email_server;
    bool email_auth = false;
    std::string email_account;
    CSecret email_pwd;
    std::string email_from;
    std::string email_subject_kr;
    std::string email_subject_en;
    std::string email_body_kr;
    std::string email_body_en;
};

struct TWinPopupOptions {
    std::string winpopup_body_kr;
    std::string winpopup_body_en;
};

struct TSmsOptions {
    std::string sms_id;
    std::string sms_sender;
    std::string sms_body;
    std::string sms_phone1;
    std::string sms_phone2;
    std::string sms_phone3;
};

struct TSmsInterOptions {
    std::string smsinter_carrier;
    std::string smsinter_body;
};

struct TOptions : TMonitorOptions,
                  TAlertOptions,
                  TGraphOptions,
                  TReportOptions,
                  TLoggingOptions,
                  TTitleOptions,
                  TEtcOptions,
                  THtmlViewOptions,
                  TEmailOptions,
                  TWinPopupOptions,
                  TSmsOptions,
                  TSmsInterOptions {};

class CDatabase;

/// Fills the fields that have a row with a value. Throws a CDatabaseError.
void ReadOptions(CDatabase& database, TOptions& options);

/// Stores, as one, the options whose names begin with `prefix`. Throws a CDatabaseError or a CSystemError.
void WriteOptions(CDatabase& database, const TOptions& options, std::string_view prefix);
