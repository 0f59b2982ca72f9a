// GrownUpChoices: what a grown-up chose in the corner of the home screen: the sounds (the same
// switch as the home screen's, kept in isSound), the music, playing without ads, and whether the
// grown-ups' gate guards what leaves the game. Each choice is kept in the settings file and read
// back at launch; a missing value, or one of another type, reads as its default: sounds and music
// on, ads shown, the gate on.
#pragma once

enum class Choice { Sounds, Music, NoAds, Gate };

bool chosen(Choice choice);
// Sets the choice and keeps it in the settings file (a failed write still holds for this run).
void choose(Choice choice, bool on);
// At launch: isSound from the settings file, and the volumes to match.
void restoreChoices();
// Effects play with the sounds on; the music only with the music on as well.
bool musicPlays();
void applyVolumes();
