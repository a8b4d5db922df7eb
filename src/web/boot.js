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

  // The single file carries the module's WebAssembly packed with gzip, in base64, and unpacks it
  // with the browser's own DecompressionStream.
  var packed = document.getElementById('@PACKED_MODULE_ID@');
  if (packed) {
    if (typeof DecompressionStream !== 'function') cannotStart();
    window.Module.instantiateWasm = function (imports, receive) {
      var text = atob(packed.textContent);
      var bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      var unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
      new Response(unpacked).arrayBuffer()
        .then(function (wasm) { return WebAssembly.instantiate(wasm, imports); })
        .then(function (made) { receive(made.instance); }, cannotStart);
      return {};
    };
  }

  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }
})();
