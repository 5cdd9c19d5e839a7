-- monitor.bin: the configuration, as a new user starts with it.
-- Ids are never given twice: day files and tasks go on naming services that have been deleted.

BEGIN;

CREATE TABLE devices (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    group_name  TEXT,
    name        TEXT,
    ip          TEXT,
    description TEXT,
    type        INTEGER -- the icon
);
CREATE INDEX devices_by_address ON devices (group_name, ip);

CREATE TABLE services (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    device_id INTEGER,
    name      TEXT, -- the type name of the probe
    config    TEXT
);
CREATE INDEX services_by_device ON services (device_id);

CREATE TABLE notifications (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    name   TEXT,
    config TEXT
);

CREATE TABLE reportschtasks (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    name        TEXT NOT NULL,
    description TEXT,
    rpttype     INTEGER, -- 0 daily, 1 weekly, 2 monthly
    doctype     INTEGER, -- 0 HTML, 1 Word, 2 PowerPoint
    idlist      TEXT
);

CREATE TABLE htmlschtasks (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    name        TEXT NOT NULL,
    description TEXT,
    idlist      TEXT
);

-- The program only updates these rows, so every option needs one.
CREATE TABLE info (
    name  TEXT NOT NULL PRIMARY KEY,
    value TEXT
);

INSERT INTO info (name, value) VALUES
    ('version', '4.0'),

    ('monitor_interval', 1),
    ('monitor_timeout', 10),
    ('monitor_rttthreshold', 5000),

    ('alert_condition', 9),
    ('alert_interval', 0),
    ('alert_recentresult', 5),
    ('alert_recentfail', 3),
    ('alert_failsequence', 3),

    -- These colours are 0xBBGGRR.
    ('graph_width', 180),
    ('graph_height', 130),
    ('graph_linecolor', 0xD06F2F),
    ('graph_linebackcolor', 0xFAE8D6),
    ('graph_backcolor', 0xFFFFFF),
    ('graph_titlecolor', 0x6A5444),

    -- These are 0xRRGGBB.
    ('report_chartcolor', 0xFFFFFF),
    ('report_plotareacolor', 0xF5F8FB),
    ('report_yaxiscolor', 0x2F6FD0),
    ('report_textcolor', 0x44546A),
    ('report_symbolidx', 7),
    ('report_symbolsize', 7),
    ('report_ppttemp', '%MYDOC%/Quorvane 4.0/template.pot'),
    ('report_wordtemp', '%MYDOC%/Quorvane 4.0/report.doc'),
    ('report_savefolder', '%MYDOC%/Quorvane 4.0/report'),

    ('logging_archiveday', 30),
    ('logging_savefolder', '%MYDOC%/Quorvane 4.0/log'),
    ('logging_backupfolder', ''),
    ('logging_backupflag', 0),

    ('title_style1', 0),
    ('title_style2', 0),
    ('title_style3', 0),
    ('title_style4', 1),
    ('title_style5', 2),

    ('etc_flags', 7),

    ('htmlview_folder', '%MYDOC%/Quorvane 4.0/web'),
    ('htmlview_defaultdoc', 'default.htm'),
    ('htmlview_ip', '127.0.0.1'),
    ('htmlview_port', 8080),
    ('htmlview_autostart', 0),

    ('email_server', ''),
    ('email_auth', 0),
    ('email_account', ''),
    ('email_pwd', ''),
    ('email_from', ''),
    ('email_subject_en', '[%t] %d %s: %w'),
    ('email_subject_kr', '[%t] %d %s: %w'),
    ('email_body_en', '%t from Quorvane Network Monitor

Server group: %g
Server: %d (%i)
Service: %s
State: %w
Response time: %r
Reply: %c %m
'),
    ('email_body_kr', 'Quorvane Network Monitor의 %t

서버 그룹: %g
서버: %d (%i)
서비스: %s
상태: %w
응답 시간: %r
응답: %c %m
'),

    ('winpopup_body_en', '%t: %s on %d (%g) - %w, %c %m'),
    ('winpopup_body_kr', '%t: %d (%g) 서버의 %s - %w, %c %m'),

    ('sms_id', ''),
    ('sms_sender', ''),
    ('sms_body', '[%t] %20d %20s %w'),
    ('sms_phone1', ''),
    ('sms_phone2', ''),
    ('sms_phone3', ''),

    ('smsinter_carrier', ''),
    ('smsinter_body', '[%t] %30d %30s %w %c %40m');

COMMIT;
