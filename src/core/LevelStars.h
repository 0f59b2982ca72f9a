// The stars of the finished levels: one per level of each wedding, kept in the settings file so
// the level book shows them at every launch. A missing or unreadable value is no star.
#pragma once

// The HUD's next button came up on this level of this wedding.
void markLevelFinished(int wedding, int level);
bool hasLevelStar(int wedding, int level);
