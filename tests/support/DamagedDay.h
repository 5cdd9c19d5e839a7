#pragma once

#include "logstore/PollingLog.h"

#include <span>
#include <string>

/// The ways in which a day's files are found damaged.
enum class DayDamage {
    Header,
    Index,
    Version,
    BlockChain,
    MissingMessages,
    CutMessages,
    UsedBytes,
    CutData,
    MessageVersion,
    MessageLength,
    ChainIntoOther,
    EntryAtOther,
    ForeignRecord,
    EntryOrder,
};

std::string NameOf(DayDamage damage);

/// Writes a sound day, then damages it. Each service has `polls` records, one a minute from 08:00, each with
/// its own text "reply N". BlockChain makes the first block of the first service lead to itself, so that its
/// first 511 records can be read; CutMessages keeps the first half of the message file. UsedBytes spoils the
/// first block of the first service, CutData ends the data file inside the last block of the last service, and
/// MessageLength makes the length of the first text one byte too long. The first service's first block leads
/// into the second service's first block with ChainIntoOther, its index entry points there with EntryAtOther,
/// and its 101st record carries the second service's id with ForeignRecord. EntryOrder puts the first index
/// entry after the second.
void WriteDamagedDay(const TDayFiles& files, QDate day, std::span<const int> serviceIds, int polls, DayDamage damage);
