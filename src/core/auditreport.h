#pragma once

#include "core/contrast.h"
#include "core/stylesheetaudit.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// The reports of a contrast check of style sheets: plain text for people, JSON for scripts, and
// SARIF 2.1.0 for code-scanning services.

struct AuditedFile
{
    QString path; // as the command line gave it
    // SARIF's artifact location: a URI relative to the folder the check ran in (with the base id
    // "%SRCROOT%") for a relative path, else an absolute file URI.
    QString uri;
    bool relative = false;
    StyleSheetAudit audit;
};

// A report written as the files are checked, a file at a time, so that a check of many files
// holds no more than one file's results (and the text report's passing lines). begin() comes
// first, then file() for each file in order, then end(); each gives the bytes to write next.
class AuditReport
{
public:
    virtual ~AuditReport() = default;
    virtual QByteArray begin() { return {}; }
    virtual QByteArray file(const AuditedFile &file) = 0;
    virtual QByteArray end() = 0;
};

// One line a pair, "site.css:12:10: light link: 3.12:1 fails AA" (a link against the text checks
// "3:1"), the failures first, then a line for each file without page colours and a summary.
// A ratio that two decimals would round up to the required one shows three, cut, not rounded.
std::unique_ptr<AuditReport> auditTextReport(ContrastLevel level);

// {"results": [...]}, each result with the keys file, scheme, role, foreground, background, ratio,
// required, pass, line and column; in file order, then scheme, then pair.
std::unique_ptr<AuditReport> auditJsonReport();

// A SARIF 2.1.0 log with one run: a result for each failing pair, its rule the WCAG 2.2 success
// criterion (1.4.3 at AA, 1.4.6 at AAA, 1.4.1 for a link told from the text by colour alone), its
// location the foreground's declaration and the background's as a related location.
// baseUri: the folder the check ran in, as a file URI ending in "/".
std::unique_ptr<AuditReport> auditSarifReport(ContrastLevel level, const QString &baseUri, const QString &version);

// Whether every pair of the file passes.
bool auditPasses(const AuditedFile &file);
