#pragma once

// Roles for assistive technology where Qt's own interfaces say the wrong thing about our
// controls: an option button is a radio button (its group keeps the exclusivity, so Qt calls it
// a check box), a link label a link that can be pressed, and a window built on a plain widget a
// window (Qt calls it a client area). Installed once, before the first window is queried.
void installAccessibleRoles();
