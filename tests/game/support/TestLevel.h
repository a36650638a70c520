/*
 * Supplies a whole level to the tests as one JSON text, with two of its numbers repeated as
 * constants. The fixture's build list calls TestLevelJson in every scene source and parses the
 * result, so no scene file is needed on disk. Objects refer to one another by name or by
 * slash-separated path, in component fields as well as in button click targets, and the tests
 * click and look up objects by the same paths. Renaming or moving an object therefore means
 * changing its references here and the paths used in the tests and the fixture.
 */
#pragma once
// A small level scene for behaviour tests: a track on the ground layer (8), the hole with its
// reach and fall triggers (the fall on layer 12, which only pulled enemies on layer 9 meet)
// and power animation, the ball (with its revive shield), three enemies (back and forth, cycle,
// standing), the finish at x = 22, a camera looking straight down, and the canvas with every
// panel and button the level flow names. The same document serves as every level lv1..lv60.
#include <string>

namespace testing_support {

// The layer as a number, as the Ground object stores it. PlayerMovment takes the same layer as a
// bit mask: 1 << 8 = 256 is the value of its groundLayer field, and layer 7 would need 128 there.
// The text holds both as literals, so a change to this constant reaches neither. The ground box is
// 1 high and centred at y = -3.5, which puts its top at -3.0, the height DragHoleTo uses for its
// screen points. Raising the ground means changing that height too.
constexpr int kGroundLayer = 8;
// The x of the finish's centre, not the place where the ball first touches it. The trigger is 1
// wide, so its near face is at 22 - 0.5 = 21.5, and the ball's sphere of radius 0.5 reaches it
// with its centre at about x = 21. The ball starts at x = 0 with enemies at 10, 14 and 17 on the
// way, so the finish has to stay beyond them. The text repeats 22 as a literal, so change both
// together. PlayAndWin allows 900 frames for the trip, which a finish further out could exceed.
constexpr float kFinishX = 22.0f;

// The text describes the state before Play: MainMenu is active and the other panels are not, so a
// test can wait for a panel to become active. Because panels take turns, their buttons may share a
// place: BtnPlay, BtnResume, BtnNext, BtnSkipLev and Btn_privacy all sit at (0, 0). Buttons of one
// panel must stay apart: those of LosePanel are 120 high and 300 apart, leaving 180 between them.
// Bars and texts turn raycastTarget off so that they cannot take a click meant for a button. The
// function is inline so that several test files can include this header.
inline std::string TestLevelJson() {
    // The raw string ends at the first closing parenthesis followed by a double quote, so the JSON
    // must not contain that pair. JSON has no comments either, so notes on the data belong up
    // here. The enemies' positions and routes keep to z = -1..1. A hole at z = 0 with its reach of
    // 2.5 covers that whole band, which PlayAndWin relies on. PlayAndLose drags the hole to z =
    // -5, at least 4 from any enemy's centre, so nothing is swallowed and an enemy meets the ball.
    // Widening the reach or the routes can upset either outcome.
    return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [10, 20, 0], "rotation": [90, 0, 0]},
   "components": [{"type": "Camera"}]},
  {"name": "Ground", "layer": 8, "transform": {"position": [20, -3.5, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [120, 1, 40]}}]},
  {"name": "NoAdds"},
  {"name": "WinBar", "transform": {"position": [1, 2, 3]}},
  {"name": "Sounds", "components": [
     {"type": "AudioSource", "fields": {"clip": "music", "playOnAwake": false, "loop": true}},
     {"type": "SoundPlayer", "fields": {"button": "button", "death": "death", "win": "win"}}]},
  {"name": "Confetti1", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]},
  {"name": "Confetti2", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]},
  {"name": "Routes", "children": [
     {"name": "A0", "transform": {"position": [10, 0, -1]}},
     {"name": "A1", "transform": {"position": [10, 0, 1]}},
     {"name": "B0", "transform": {"position": [14, 0, -1]}},
     {"name": "B1", "transform": {"position": [14, 0, 1]}},
     {"name": "B2", "transform": {"position": [15, 0, 0]}}]},
  {"name": "Enemies", "children": [
     {"name": "Enemy1", "tag": "Enemy", "transform": {"position": [10, 0, -1]},
      "components": [{"type": "BoxCollider"},
        {"type": "EnemyMovement", "fields": {"speed": 1, "startWaitTime": 0.5, "moveSpots": ["Routes/A0", "Routes/A1"]}}]},
     {"name": "Enemy2", "tag": "Enemy", "transform": {"position": [14, 0, -1]},
      "components": [{"type": "BoxCollider"},
        {"type": "EnemyMovement", "fields": {"loop": true, "speed": 1, "startWaitTime": 0.5, "moveSpots": ["Routes/B0", "Routes/B1", "Routes/B2"]}}]},
     {"name": "Enemy3", "tag": "Enemy", "transform": {"position": [17, 0, 0]},
      "components": [{"type": "BoxCollider"}, {"type": "EnemyMovement"}]}]},
  {"name": "Hole", "transform": {"position": [0, 0, 0]},
   "components": [
     {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 2.5}},
     {"type": "Animator", "fields": {"controller": {
        "clips": [{"name": "Idle", "length": 1, "loop": true},
                  {"name": "Power", "length": 1, "events": [{"time": 1, "method": "EndOfAnimation"}]}],
        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Power", "clip": "Power"}],
        "transitions": [{"from": "*", "to": "Power", "trigger": "PowerHole"}, {"from": "Power", "to": "Idle"}]}}},
     {"type": "PlayerMovment", "fields": {"speed": 4, "Hole": "Hole/Surface", "mainCamera": "Main Camera",
        "groundLayer": 256, "Powerbar": "PowerHole"}}],
   "children": [
     {"name": "Surface", "components": [{"type": "MeshRenderer"}]},
     {"name": "Fall", "layer": 12, "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.3}},
                                     {"type": "EnemyDown", "fields": {"PowerBar": "PowerHole"}}]}]},
  {"name": "DefencePlayer", "transform": {"position": [0, 0, 0]},
   "components": [
     {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.5}},
     {"type": "Animator", "fields": {"controller": {
        "clips": [{"name": "Roll", "length": 1, "loop": true}, {"name": "Revived", "length": 1}],
        "states": [{"name": "Roll", "clip": "Roll"}, {"name": "Revived", "clip": "Revived"}],
        "transitions": [{"from": "*", "to": "Revived", "trigger": "secondChance"}]}}},
     {"type": "DefencePlayer", "fields": {"Sounds": "Sounds", "Shield": "DefencePlayer/Shield"}}],
   "children": [{"name": "Shield", "active": false}]},
  {"name": "Finish", "tag": "Finish", "transform": {"position": [22, 0, 0]},
   "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 2, 40]}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform",
     "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
   "children": [
     {"name": "PowerBar", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 900], "sizeDelta": [400, 20]}},
        {"type": "Image", "fields": {"type": "Filled", "raycastTarget": false}},
        {"type": "Stat", "fields": {"lerpSpeed": 10}}]},
     {"name": "MainMenu", "children": [
        {"name": "BtnPlay", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "GameManager", "method": "PlayButton"}]}}]},
        {"name": "BtnSettings", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, -400], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "GameManager", "method": "OpenSettingPanel"}]}}]}]},
     {"name": "GamePlayPanel", "active": false, "children": [
        {"name": "BtnPause", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [400, 800], "sizeDelta": [120, 120]}},
           {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "GameManager", "method": "PauseButton"}]}}]},
        {"name": "Bar", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 700], "sizeDelta": [600, 30]}},
           {"type": "Image", "fields": {"type": "Filled", "raycastTarget": false}}, {"type": "Stat", "fields": {"lerpSpeed": 5}}]},
        {"name": "CurrentLv", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
        {"name": "NextLv", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]},
     {"name": "PausePanel", "active": false, "children": [
        {"name": "BtnResume", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "GameManager", "method": "BackPauseButton"}]}}]}]},
     {"name": "WinPanel", "active": false, "components": [{"type": "LevelCompleteSp"}], "children": [
        {"name": "BtnNext", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "GameManager", "method": "NextLevelButton"}]}}]},
        {"name": "PassedLv", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]},
     {"name": "LosePanel", "active": false, "children": [
        {"name": "giveup", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, -300], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button", "fields": {"onClick": [
              {"target": "Sounds", "component": "SoundPlayer", "method": "PlaySound", "arg": "button"}]}}]},
        {"name": "BtnSkipLev", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button"}]},
        {"name": "ContinueButton", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 300], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "GameManager", "method": "Continue"}]}}]},
        {"name": "LoseBar", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 700], "sizeDelta": [600, 30]}},
           {"type": "Image", "fields": {"type": "Filled", "raycastTarget": false}}, {"type": "Stat", "fields": {"lerpSpeed": 5}}]},
        {"name": "CurrentLvLose", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
        {"name": "NextLvLose", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
        {"name": "CurrentLvLoseBar", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]},
     {"name": "SettingsPanel", "active": false, "children": [
        {"name": "Btn_privacy", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button"}]},
        {"name": "BtnClose", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, -300], "sizeDelta": [300, 120]}},
           {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "GameManager", "method": "CloseSettingPanel"}]}}]}]}]},
  {"name": "PowerHole", "components": [{"type": "PowerHole", "fields": {"ListOfEnemies": "Enemies",
     "ProwerBar": "Canvas/PowerBar", "startWaitTime": 5, "Player": "Hole"}}]},
  {"name": "GameManager", "components": [{"type": "GameManager", "fields": {
     "PausePanel": "Canvas/PausePanel", "WinPanel": "Canvas/WinPanel", "GamePlayPanel": "Canvas/GamePlayPanel",
     "Player": "Hole", "DefencePlayer": "DefencePlayer", "MainMenu": "Canvas/MainMenu", "FinishBar": "Finish",
     "ContinueButton": "Canvas/LosePanel/ContinueButton", "NextLv": "Canvas/GamePlayPanel/NextLv",
     "CurrentLv": "Canvas/GamePlayPanel/CurrentLv", "ProgressBar": "Canvas/GamePlayPanel/Bar",
     "LosePanel": "Canvas/LosePanel", "ProgressBarLose": "Canvas/LosePanel/LoseBar",
     "CurrentLvLose": "Canvas/LosePanel/CurrentLvLose", "NextLvLose": "Canvas/LosePanel/NextLvLose",
     "CurrentLvLoseBar": "Canvas/LosePanel/CurrentLvLoseBar", "PassedLv": "Canvas/WinPanel/PassedLv",
     "ParticlesOne": "Confetti1", "ParticlesTwo": "Confetti2", "SettingsPanel": "Canvas/SettingsPanel",
     "Sounds": "Sounds"}}]}
]})";
}

}  // namespace testing_support
