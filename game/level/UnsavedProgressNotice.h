#pragma once
// UnsavedProgressNotice: tells the player, once a run, that the progress they make will not be
// kept after the game closes (the preference store could not be opened for writing, or a write
// failed mid-run: a full disk). The run itself keeps its progress in memory; this is only the
// notice, a toast at the start of the next level the player sees.
class UnsavedProgressNotice {
  public:
    static constexpr const char* kText = "无法保存游戏进度";

    // Shows the toast when progress cannot be saved and the player has not been told yet.
    static void TellOnce();
};
