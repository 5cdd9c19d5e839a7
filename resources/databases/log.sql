-- log.bin: the alert log, empty, as a new user starts with it. One row for each attempt to deliver an alert.

BEGIN;

CREATE TABLE alertlog (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    serviceinfo TEXT,    -- group/server/service
    alertdate   TEXT,    -- local time, "2025/3/7 9:5:3"
    alertname   TEXT,    -- the notification method
    alertret    INTEGER, -- 0 delivered, 1 failed
    logmsg      TEXT
);

COMMIT;
