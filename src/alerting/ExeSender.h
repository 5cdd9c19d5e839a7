#pragma once

#include "alerting/AlertSender.h"
#include "platform/Process.h"

/// Starts a program with the words of its parameter text, each expanded on its own, and does not wait for it; a
/// VBScript file is run by `vbsrun`, and a file that may not be run is opened by its type with `xdg-open`.
/// Success means that it was started.
class CExeSender : public CAlertSender {
    Q_DECLARE_TR_FUNCTIONS(CExeSender)

public:
    explicit CExeSender(TSenderContext context);

    /// Starts the file with the parameter text expanded for these values. False when it could not be started.
    bool Execute(const std::string& file, const std::string& parameter, const TMessageValues& values) const;

    /// Execute with the sample values.
    bool TestExecute(const std::string& file, const std::string& parameter) const;

protected:
    CExeSender(int methodId, QString name, QString description, TSenderContext context);

    void Deliver(const CXmlNode& method, const TAlert& alert) override;

    /// The program and its arguments for a file and its words.
    virtual TCommand CommandFor(const std::string& file, std::vector<std::string> words) const;
};

/// Runs a VBScript file with `vbsrun` of the program folder.
class CVbsSender : public CExeSender {
    Q_DECLARE_TR_FUNCTIONS(CVbsSender)

public:
    explicit CVbsSender(TSenderContext context);

protected:
    TCommand CommandFor(const std::string& file, std::vector<std::string> words) const override;
};
