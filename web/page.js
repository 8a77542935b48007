// What both pages (the game and its settings) need around their program,
// linked in front of it: the site's storage for setup.dat, the canvas laid
// out at a whole scale, full screen and the keyboard lock on the player's
// first gesture, and the page that follows the program's end.
(function () {
  var canvas = Module.canvas || document.getElementById("canvas");
  Module.canvas = canvas;

  // The form shown as large as the browser's window allows at a whole scale
  // of CSS pixels (shrunk to fit when even 1 is too large), centred by the
  // page's style on navy; returns the scale to draw it at on the device's
  // own pixels, so a display with twice the pixels gets the art drawn for 2.
  Module.zkLayout = function (width, height) {
    var fit = Math.min(window.innerWidth / width, window.innerHeight / height);
    var css = fit >= 1 ? Math.floor(fit) : fit;
    canvas.style.width = width * css + "px";
    canvas.style.height = height * css + "px";
    return Math.max(1, Math.min(8, Math.round(css * (window.devicePixelRatio || 1))));
  };
  if (Module.zkGameSize) Module.arguments = ["--scale", String(Module.zkLayout(Module.zkGameSize[0], Module.zkGameSize[1]))];

  // setup.dat lives in the site's persistent storage (IndexedDB), laid at
  // /settings and read before the program starts.
  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    // The page sizes the canvas for the device's pixels itself (zkLayout);
    // SDL's high-DPI windows would multiply it by the pixel ratio again.
    ENV.SDL_VIDEO_HIGHDPI_DISABLED = "1";
    FS.mkdir("/settings");
    FS.mount(IDBFS, {}, "/settings");
    addRunDependency("zk-settings");
    FS.syncfs(true, function (err) {
      if (err) console.warn("tarvo: the site's storage cannot be read", err);
      removeRunDependency("zk-settings");
    });
  });
  Module.postRun = [].concat(Module.postRun || []);
  // The page keeps its own Czech title: SDL names the document after the
  // program's window.
  var pageTitle = document.title;
  Module.postRun.push(function () {
    // main() has drawn the first frame by now (bench/web reads this).
    Module.zkFirstFrameMs = performance.now();
    document.title = pageTitle;
    var status = document.getElementById("nacitani");
    if (status) status.hidden = true;
  });

  // Full screen is the browser's to grant, and only in answer to a click,
  // a tap or a key: asked for before one, it is asked on the first one.
  // Asked once: a refusal leaves the game in the browser's window.
  var fullScreenWanted = false;
  var keysLocked = false;
  function askFullScreen() {
    fullScreenWanted = false;
    var page = document.documentElement;
    if (document.fullscreenElement || !page.requestFullscreen) return;
    page.requestFullscreen().catch(function (err) {
      console.warn("tarvo: full screen refused; playing in the window", err);
    });
  }
  function applyKeyLock() {
    if (!navigator.keyboard || !navigator.keyboard.lock) return;
    if (keysLocked && document.fullscreenElement) navigator.keyboard.lock().catch(function () {});
    else navigator.keyboard.unlock();
  }
  function gesture() {
    if (fullScreenWanted) askFullScreen();
  }
  ["mousedown", "keydown", "touchend"].forEach(function (type) {
    window.addEventListener(type, gesture, true);
  });
  document.addEventListener("fullscreenchange", applyKeyLock);
  Module.zkFullScreen = function (on) {
    fullScreenWanted = on;
    if (on && navigator.userActivation && navigator.userActivation.isActive) askFullScreen();
    if (!on && document.fullscreenElement) document.exitFullscreen().catch(function () {});
  };
  Module.zkLockKeys = function (on) {
    keysLocked = on;
    applyKeyLock();
    return navigator.keyboard && navigator.keyboard.lock ? 1 : 0;
  };

  // The program has ended: the canvas gives way to the page's closing words.
  Module.zkEnded = function () {
    Module.zkEndedAt = performance.now();
    canvas.hidden = true;
    var end = document.getElementById("konec");
    if (end) end.hidden = false;
  };

  canvas.addEventListener("contextmenu", function (e) {
    e.preventDefault();
  });
  window.addEventListener("error", function () {
    var status = document.getElementById("nacitani");
    if (status) status.textContent = "Hru se nepodařilo spustit.";
  });
})();
