#include "core/settings/Options.h"

#include "base/Text.h"
#include "core/settings/Database.h"

#include <variant>

namespace {

struct TOptionRow {
    std::string_view name;
    std::variant<int TOptions::*, bool TOptions::*, std::string TOptions::*, CSecret TOptions::*> field;

    bool IsNamed(std::string_view stored) const {
        return name.starts_with("logging_") ? EqualsNoCase(name, stored) : name == stored;
    }
};

constexpr TOptionRow kOptionRows[] = {
    {"monitor_interval", &TOptions::monitor_interval},
    {"monitor_timeout", &TOptions::monitor_timeout},
    {"monitor_rttthreshold", &TOptions::monitor_rttthreshold},
    {"alert_condition", &TOptions::alert_condition},
    {"alert_interval", &TOptions::alert_interval},
    {"alert_recentresult", &TOptions::alert_recentresult},
    {"alert_recentfail", &TOptions::alert_recentfail},
    {"alert_failsequence", &TOptions::alert_failsequence},
    {"graph_width", &TOptions::graph_width},
    {"graph_height", &TOptions::graph_height},
    {"graph_linecolor", &TOptions::graph_linecolor},
    {"graph_linebackcolor", &TOptions::graph_linebackcolor},
    {"graph_backcolor", &TOptions::graph_backcolor},
    {"graph_titlecolor", &TOptions::graph_titlecolor},
    {"report_chartcolor", &TOptions::report_chartcolor},
    {"report_plotareacolor", &TOptions::report_plotareacolor},
    {"report_yaxiscolor", &TOptions::report_yaxiscolor},
    {"report_textcolor", &TOptions::report_textcolor},
    {"report_symbolidx", &TOptions::report_symbolidx},
    {"report_symbolsize", &TOptions::report_symbolsize},
    {"report_ppttemp", &TOptions::report_ppttemp},
    {"report_wordtemp", &TOptions::report_wordtemp},
    {"report_savefolder", &TOptions::report_savefolder},
    {"logging_archiveday", &TOptions::logging_archiveday},
    {"logging_savefolder", &TOptions::logging_savefolder},
    {"logging_backupfolder", &TOptions::logging_backupfolder},
    {"logging_backupflag", &TOptions::logging_backupflag},
    {"title_style1", &TOptions::title_style1},
    {"title_style2", &TOptions::title_style2},
    {"title_style3", &TOptions::title_style3},
    {"title_style4", &TOptions::title_style4},
    {"title_style5", &TOptions::title_style5},
    {"etc_flags", &TOptions::etc_flags},
    {"htmlview_folder", &TOptions::htmlview_folder},
    {"htmlview_defaultdoc", &TOptions::htmlview_defaultdoc},
    {"htmlview_ip", &TOptions::htmlview_ip},
    {"htmlview_port", &TOptions::htmlview_port},
    {"htmlview_autostart", &TOptions::htmlview_autostart},
    {"email_server", &TOptions::email_server},
    {"email_auth", &TOptions::email_auth},
    {"email_account", &TOptions::email_account},
    {"email_pwd", &TOptions::email_pwd},
    {"email_from", &TOptions::email_from},
    {"email_subject_kr", &TOptions::email_subject_kr},
    {"email_subject_en", &TOptions::email_subject_en},
    {"email_body_kr", &TOptions::email_body_kr},
    {"email_body_en", &TOptions::email_body_en},
    {"winpopup_body_kr", &TOptions::winpopup_body_kr},
    {"winpopup_body_en", &TOptions::winpopup_body_en},
    {"sms_id", &TOptions::sms_id},
    {"sms_sender", &TOptions::sms_sender},
    {"sms_body", &TOptions::sms_body},
    {"sms_phone1", &TOptions::sms_phone1},
    {"sms_phone2", &TOptions::sms_phone2},
    {"sms_phone3", &TOptions::sms_phone3},
    {"smsinter_carrier", &TOptions::smsinter_carrier},
    {"smsinter_body", &TOptions::smsinter_body},
};

void ReadValue(TOptions& options, int TOptions::*field, const std::string& text) {
    options.*field = LeadingInt(text);
}

// In doubt a login is used, and no web server is started.
void ReadValue(TOptions& options, bool TOptions::*field, const std::string& text) {
    options.*field = field == &TOptions::email_auth ? text != "0" : text == "1";
}

void ReadValue(TOptions& options, std::string TOptions::*field, const std::string& text) {
    options.*field = text;
}

void ReadValue(TOptions& options, CSecret TOptions::*field, const std::string& text) {
    options.*field = CSecret::FromStored(text);
}

std::string StoredText(int number) {
    return std::to_string(number);
}

std::string StoredText(const std::string& text) {
    return text;
}

std::string StoredText(const CSecret& secret) {
    return secret.Stored();
}

} // namespace

void ReadOptions(CDatabase& database, TOptions& options) {
    database.Query("SELECT name, value FROM info WHERE value IS NOT NULL ORDER BY rowid", {}, [&](const CSqlRow& row) {
        const std::string name = row.Text(0);
        for (const TOptionRow& option : kOptionRows) {
            if (option.IsNamed(name))
                std::visit([&](auto field) { ReadValue(options, field, row.Text(1)); }, option.field);
        }
    });
}

void WriteOptions(CDatabase& database, const TOptions& options, std::string_view prefix) {
    database.Transaction([&] {
        for (const TOptionRow& option : kOptionRows) {
            if (!option.name.starts_with(prefix))
                continue;
            const std::string text = std::visit([&](auto field) { return StoredText(options.*field); }, option.field);
            database.Execute("UPDATE info SET value = ? WHERE name = ? COLLATE NOCASE", {text, option.name});
        }
    });
}
