// The event codes of the bus. Gaps (10, 26, 27) are codes the game never uses.
#pragma once

// No code is 0, because a GameEvent starts with eventCode 0 and an event whose code was never set
// must not match a real one. Each value appears once, since the code is what handlers have to tell
// events apart.
inline constexpr int EVENT_START = 1;
inline constexpr int EVENT_STOP = 2;
inline constexpr int EVENT_LEVEL_STARTED = 3;
inline constexpr int EVENT_STICK_MOVED = 4;
inline constexpr int EVENT_STICK_RELEASED = 5;
inline constexpr int EVENT_CHECKPOINT_CLEARED = 6;
inline constexpr int EVENT_END_ZONE_SIZE = 7;
inline constexpr int EVENT_PUNCH_PRESSED = 8;
inline constexpr int EVENT_JUMP_PRESSED = 9;
// Values are written out one by one and not counted up, so removing or inserting a constant does
// not shift the others.
inline constexpr int EVENT_HIT = 11;
inline constexpr int EVENT_ENEMY_STUNNED = 12;
inline constexpr int EVENT_ENEMY_DYING = 13;
inline constexpr int EVENT_HERO_DEAD = 14;
inline constexpr int EVENT_OPEN_CHAPTERS = 15;
inline constexpr int EVENT_LEVEL_CHOSEN = 16;
inline constexpr int EVENT_OPEN_TITLE = 17;
inline constexpr int EVENT_QUIT_LEVEL = 18;
inline constexpr int EVENT_PAUSE = 19;
inline constexpr int EVENT_RESUME = 20;
inline constexpr int EVENT_SFX_TOGGLED = 21;
inline constexpr int EVENT_MUSIC_TOGGLED = 22;
inline constexpr int EVENT_SHARE_FACEBOOK = 23;
inline constexpr int EVENT_SHARE_TWITTER = 24;
inline constexpr int EVENT_RATE = 25;
inline constexpr int EVENT_SHARE_PROMPT = 28;
inline constexpr int EVENT_GAME_COMPLETED = 29;
inline constexpr int EVENT_LEVEL_WON = 30;
inline constexpr int EVENT_ADD_FACES = 31;
inline constexpr int EVENT_REMOVE_FACES = 32;
inline constexpr int EVENT_BOSS_KILLED = 33;
inline constexpr int EVENT_FRENZY_ON = 34;
inline constexpr int EVENT_ENEMY_REMOVED = 35;
inline constexpr int EVENT_HERO_LANDED = 36;
// The highest value in the list; 38 is the next one that collides with nothing.
inline constexpr int EVENT_CREEP_RESPAWNED = 37;
