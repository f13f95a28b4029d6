#pragma once

// `chromaset audit [--level AA|AAA] [--format text|json|sarif] [--output FILE] FILE...`: the
// contrast check of style sheets and web pages, for scripts and CI. It runs on a QCoreApplication,
// so it needs no display, reads no data directory and writes nothing but its report. The exit
// status is 0 when every pair passes, 1 when one fails, 2 when a file cannot be read, an option is
// wrong or the report cannot be written (also when --output names a file being checked).
inline constexpr char AuditCommand[] = "audit";
int runAudit(int argc, char *argv[]);
