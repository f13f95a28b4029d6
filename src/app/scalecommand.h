#pragma once

// `chromaset scale --key COLOR --background COLOR [--dark-background COLOR]
// [--ratios R1,R2,...|--preset NAME] [--format json|css|tailwind|tokens] [--name NAME]`: a colour
// scale made to target contrast ratios, printed for scripts. Like the contrast check it runs on a
// QCoreApplication with no display and no data directory; the exit status is 0, or 2 for a wrong
// option or colour.
inline constexpr char ScaleCommand[] = "scale";
int runScale(int argc, char *argv[]);
