#pragma once

#include "contract/ExtService.h"

#include <QCoreApplication>

#include <span>

class CServiceNode;
class CStationDoc;
class QWidget;

/// The texts of the five groups of settings that the wizard offers to copy, as the source has them.
struct TCommonTexts {
    Q_DECLARE_TR_FUNCTIONS(TCommonTexts)

public:
    explicit TCommonTexts(const CExtService& source);

    QString monitoring;
    QString schedule;
    QString notification;
    QString condition;
    QString interval;
};

/// Copies the chosen groups of the source's settings into each target, a slice at a time, behind a progress
/// dialog whose Stop keeps the targets not yet reached as they were. Returns how many were changed.
int ApplyCommonSettings(CStationDoc& doc, const std::string& sourceSettings, TCommonGroups groups,
                        std::span<CServiceNode* const> targets, QWidget* parent);

/// Chooses the groups and the targets, then copies. Nothing opens for a source without a probe object.
void RunApplyAllWizard(CStationDoc& doc, CServiceNode& source, QWidget* parent);
