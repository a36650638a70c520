#pragma once
// UnsavedProgressNotice: tells the player, once a run, what became of their progress, with a
// toast at the start of the next level they see:
// - the store could not be read (damaged) and was kept aside: the game starts again from the
//   first level, and the player should know it is no slip of theirs;
// - the progress they make will not be kept after the game closes (the store could not be
//   written at start, or a write failed mid-run: a full disk). The run itself keeps it.
class UnsavedProgressNotice {
  public:
    static constexpr const char* kText = "无法保存游戏进度";
    static constexpr const char* kKeptAsideText = "游戏进度无法读取，原存档已另行保存";

    // Shows each toast that applies and has not been shown this run.
    static void TellOnce();
};
