// The page's start, before the quiz's module: wherever the module cannot load or start, the
// pupil reads why instead of a blank page; a served page keeps itself for playing offline.
// Written for old browsers too, so that they can say that they are too old.
(function () {
  'use strict';
  var status = document.getElementById('@STATUS_ID@');

  function cannotStart() {
    if (status.hidden) return;  // the quiz has started; its own failures are its own
    status.textContent = status.getAttribute('data-cannot-start');
  }

  window.Module = {onAbort: cannotStart};
  // A script that does not load, or that this browser cannot run.
  window.addEventListener('error', function (event) {
    if (event.target === window || event.target.tagName === 'SCRIPT') cannotStart();
  }, true);
  // The module's own fetch, failing, ends in a promise that nothing handles.
  window.addEventListener('unhandledrejection', cannotStart);
  if (typeof WebAssembly !== 'object') cannotStart();

  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }
})();
