// The data folder in the browser's persistent storage. Before the game starts, /data is
// mounted on IndexedDB and filled from it; after every write (DataFolder::Persist) it is copied
// back. Writes that come while a copy is under way are copied by one more copy right after,
// so the last write always lands. A browser that refuses storage (private mode, blocked
// site data, a failed copy) gets a clear notice, and the game plays on from memory.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const folder = "/data";
  FS.mkdir(folder);
  let refused = false;
  function refuse(why) {
    if (refused) return;
    refused = true;
    console.warn("W| storage: " + why);
    Module.showNotice("这个浏览器不允许游戏保存数据（" + why + "）：关闭页面后进度不会保留。");
  }
  try {
    if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("no IndexedDB");
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    refuse(String(e.message || e));
    return;
  }
  let copying = false;
  let again = false;
  Module.storageIdle = false;
  function copyOut() {
    if (refused) return;
    if (copying) { again = true; return; }
    copying = true;
    Module.storageIdle = false;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) refuse("saving failed: " + error);
      if (again) { again = false; copyOut(); } else { Module.storageIdle = true; }
    });
  }
  addRunDependency("holegame-storage");
  FS.syncfs(true, function (error) {
    if (error) refuse("reading failed: " + error);
    Module.storageIdle = true;
    Module.persistData = copyOut;
    removeRunDependency("holegame-storage");
  });
});
