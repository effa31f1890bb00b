#pragma once

// What a screen reader gets of the menus: each row named by its text alone ("Open..."), without
// its mnemonic and without the key the row shows after a tab ("&Open...\tCtrl+O"), which it hands
// on as the row's accelerator instead. Installed once, before the menus are made.
void InstallMenuAccessibility();
