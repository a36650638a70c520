#pragma once
// SceneLoadManager: loads a level scene (single mode, carried out after the current frame) and
// reports the level's start to analytics.
//
// - By name: requests the load, then logs "sceneName" + the name's digits and reports
//   "Level" + those digits ("lv12" -> "Level12", the 1-based level number).
// - By build index: reports "Level" + the 0-based index, then requests the load; no log line.
// A name that is no scene of the build list is logged as an error and loads nothing; its start is
// reported all the same (the analytics see the level the player was sent to). An index outside
// the list is logged as an error and neither loads nor reports anything.
#include <string>

class SceneLoadManager {
  public:
    static void LoadScene(const std::string& sceneNamee);
    static void LoadScene(int sceneBuildIndex);
    // What a load by name logs and reports after its request: "sceneName" + digits, the start.
    static void ReportStart(const std::string& sceneNamee);

    // The name with every character other than 0-9 removed ("lv1a2" -> "12", "menu" -> "").
    static std::string DigitsOf(const std::string& sceneName);
};
