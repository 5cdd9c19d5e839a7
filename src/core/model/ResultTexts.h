#pragma once

#include <QString>

class CServiceNode;

// How a poll result is put into words, in the language of this run.

/// Empty for a number that is no status.
QString StatusWord(int status);

/// Date and time of an OLE date.
QString FormatPollTime(double time);

/// What the value of a service's results is called, and what it is measured in.
struct TValueLabels {
    QString name;
    QString unit;
};

/// Those of a response time for null, and when the plug-in is missing. User-interface thread.
TValueLabels GetValueLabels(CServiceNode* service);
