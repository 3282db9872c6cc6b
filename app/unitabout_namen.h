// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class TAboutBox;

// Object names from the layout and German accessible names for the Info box.
void AboutBoxBenennen(TAboutBox& box);
