#pragma once
// SceneLoadManager: loads a level scene (single mode, carried out after the current frame) and
// reports the level's start to analytics.
//
// - By name: requests the load, then logs "sceneName" + the name's digits and reports
//   "Level" + those digits ("lv12" -> "Level12", the 1-based level number).
// - By build index: reports "Level" + the 0-based index, then requests the load; no log line.
// A name that is no scene of the build list, or an index outside it, is logged as an error and
// neither loads nor reports anything: a level that never starts is not counted as started.
#include <string>

class SceneLoadManager {
  public:
    static void LoadScene(const std::string& sceneNamee);
    static void LoadScene(int sceneBuildIndex);

    // The name with every character other than 0-9 removed ("lv1a2" -> "12", "menu" -> "").
    static std::string DigitsOf(const std::string& sceneName);
};
