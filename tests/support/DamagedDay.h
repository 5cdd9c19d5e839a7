#pragma once

#include "logstore/PollingLog.h"

#include <span>
#include <string>

/// The ways in which a day's files are found damaged.
enum class DayDamage { Header, Index, Version, BlockChain, MissingMessages, CutMessages };

std::string NameOf(DayDamage damage);

/// Writes a sound day, then damages it. Each service has `polls` records, one a minute from 08:00, each with
/// its own text "reply N". BlockChain makes the first block of the first service lead to itself, so that its
/// first 511 records can be read; CutMessages keeps the first half of the message file.
void WriteDamagedDay(const TDayFiles& files, QDate day, std::span<const int> serviceIds, int polls, DayDamage damage);
