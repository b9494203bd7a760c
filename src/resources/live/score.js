// The group's scoring page: the entry code (from the QR code's link or
// typed), then the group's players on one hole at a time.
//
// Each score typed is kept in the phone (localStorage) until the server has
// answered it, and sent one after the other in the order typed, so that a
// phone that loses the network on a green loses nothing: what waits goes
// as soon as the network returns (and after a reload), and the page says
// how many scores wait. Each score carries an id of its own, so that one
// sent again after its answer was lost is stored once. A score the server
// refuses (a checked card, a malformed score) is shown with the reason and
// not sent again. Every text is set as text, never as markup.
"use strict";
(function () {
  var OUTBOX = "vernmark-outbox";
  var CARD = "vernmark-card";
  // How long a score waits before it is sent again: after no connection or
  // a busy server, and after too many wrong codes from this address.
  var RETRY_MS = 3000;
  var WRONG_CODES_MS = 30000;

  var code = "";
  var card = null;
  var hole = 1;
  var sending = false;
  var retry = null;
  // What each player's hole shows, by code, player and hole.
  var states = {};
  var refusals = [];
  var byId = function (id) { return document.getElementById(id); };

  function show(message) { byId("codeMessage").textContent = message; }

  function read(key, fallback) {
    try {
      var value = JSON.parse(localStorage.getItem(key) || "null");
      return value === null ? fallback : value;
    } catch (e) {
      return fallback;
    }
  }
  function write(key, value) {
    try {
      localStorage.setItem(key, JSON.stringify(value));
    } catch (e) {}
  }
  function outbox() {
    var box = read(OUTBOX, []);
    return Array.isArray(box) ? box : [];
  }

  // 32 hex digits from the browser's random source.
  function newId() {
    var bytes = new Uint8Array(16);
    crypto.getRandomValues(bytes);
    return Array.prototype.map.call(bytes, function (b) {
      return (b + 256).toString(16).slice(1);
    }).join("");
  }

  function key(c, player, h) { return c + "/" + player + "/" + h; }

  function showWaiting() {
    var n = outbox().length;
    var p = byId("waiting");
    p.textContent = n === 1 ? "1 score waiting to be sent" : n + " scores waiting to be sent";
    p.hidden = n === 0;
  }

  function showRefusals() {
    var list = byId("refused");
    list.replaceChildren.apply(list, refusals.map(function (text) {
      var li = document.createElement("li");
      li.textContent = text;
      return li;
    }));
    list.hidden = !refusals.length;
  }

  function useCard(data) {
    card = data;
    code = data.code;
    byId("codeForm").hidden = true;
    byId("card").hidden = false;
    byId("group").textContent = data.group;
    history.replaceState(null, "", "#code=" + code);
    showHole();
  }

  function openCard(typed) {
    show("");
    fetch("/api/group?code=" + encodeURIComponent(typed), {cache: "no-store"})
        .then(function (r) {
          if (r.status === 429) throw "Too many wrong codes. Wait a minute and try again.";
          if (r.status === 403) throw "No group has this code.";
          if (!r.ok) throw "The scores cannot be opened now.";
          return r.json();
        }, function () {
          // No network: the card this phone last opened with that code.
          var kept = read(CARD, null);
          var typedCode = typed.toUpperCase().replace(/[\s-]/g, "");
          if (kept && kept.code === typedCode) return kept;
          throw "The scores cannot be opened now.";
        })
        .then(function (data) {
          write(CARD, data);
          useCard(data);
        })
        .catch(function (message) { show(String(message)); });
  }

  function setState(li, state) {
    var p = li.querySelector(".state");
    p.textContent = state ? state.text : "";
    p.classList.toggle("error", !!state && state.kind === "error");
    p.classList.toggle("waits", !!state && state.kind === "waits");
  }

  function playerOf(id) {
    if (!card) return null;
    for (var i = 0; i < card.players.length; ++i) {
      if (card.players[i].id === id) return card.players[i];
    }
    return null;
  }

  // The latest score typed for that player's hole that still waits.
  function waitingFor(c, player, h) {
    var box = outbox();
    for (var i = box.length - 1; i >= 0; --i) {
      var s = box[i];
      if (s.code === c && s.player === player && s.hole === h) return s;
    }
    return null;
  }

  // Marks the hole of a score, unless a later score for it waits.
  function mark(score, text, kind) {
    var later = waitingFor(score.code, score.player, score.hole);
    if (later && later.id !== score.id) return;
    states[key(score.code, score.player, score.hole)] = {text: text, kind: kind || ""};
    if (!card || score.code !== code || score.hole !== hole) return;
    var li = byId("players").querySelector("li[data-id='" + score.player + "']");
    if (li) setState(li, states[key(score.code, score.player, score.hole)]);
  }

  function remove(score) {
    write(OUTBOX, outbox().filter(function (s) { return s.id !== score.id; }));
    showWaiting();
  }

  function received(score) {
    remove(score);
    var player = score.code === code ? playerOf(score.player) : null;
    if (player) player.scores[score.hole - 1] = score.strokes;
    mark(score, score.strokes ? "Received: " + score.strokes + " on hole " + score.hole
                              : "Received: hole " + score.hole + " cleared");
  }

  function refused(score, status, reason) {
    remove(score);
    var player = score.code === code ? playerOf(score.player) : null;
    if (status === 409) {
      if (player) player.checked = true;
      mark(score, "The card is checked: ask the organiser.", "error");
    } else {
      mark(score, "Not stored: " + reason + ".", "error");
    }
    refusals.push((score.name || "Player " + score.player) + ", hole " + score.hole + ": not stored (" +
                  reason + ")");
    showRefusals();
  }

  function waitAndRetry(score, text, ms) {
    mark(score, text, "waits");
    clearTimeout(retry);
    retry = setTimeout(function () {
      retry = null;
      sendWaiting();
    }, ms);
  }

  // Sends the first score that waits, then the next once it is answered.
  function sendWaiting() {
    showWaiting();
    if (sending || retry) return;
    var box = outbox();
    if (!box.length) return;
    var score = box[0];
    sending = true;
    mark(score, "Sending...");
    fetch("/api/scores", {
      method: "POST",
      headers: {"Content-Type": "application/json"},
      body: JSON.stringify({code: score.code, player: score.player, hole: score.hole,
                            strokes: score.strokes, id: score.id})
    }).then(function (r) {
      if (r.ok) {
        received(score);
        return;
      }
      if (r.status === 429) {
        waitAndRetry(score, "Too many wrong codes. Wait a minute.", WRONG_CODES_MS);
        return;
      }
      if (r.status >= 500 || r.status === 408) {
        waitAndRetry(score, "Not received yet: the score waits to be sent.", RETRY_MS);
        return;
      }
      return r.json().catch(function () { return {}; }).then(function (answer) {
        var reason = r.status === 409 ? "card checked"
            : typeof answer.error === "string" ? answer.error : "refused (" + r.status + ")";
        refused(score, r.status, reason);
      });
    }, function () {
      waitAndRetry(score, "No connection: the score waits to be sent.", RETRY_MS);
    }).then(function () {
      sending = false;
      sendWaiting();
    });
  }

  function send(player, strokes) {
    var box = outbox();
    var score = {id: newId(), code: code, player: player.id, name: player.player, hole: hole,
                 strokes: strokes};
    box.push(score);
    write(OUTBOX, box);
    mark(score, box.length > 1 || retry ? "Waiting to be sent" : "Sending...",
         box.length > 1 || retry ? "waits" : "");
    sendWaiting();
  }

  function playerItem(player) {
    var li = document.createElement("li");
    li.dataset.id = player.id;
    var name = document.createElement("div");
    name.className = "name";
    name.textContent = player.player;
    var row = document.createElement("div");
    row.className = "strokes";
    var minus = document.createElement("button");
    minus.type = "button";
    minus.textContent = "\u2212";
    minus.setAttribute("aria-label", "One stroke less");
    var input = document.createElement("input");
    input.type = "number";
    input.inputMode = "numeric";
    input.min = "0";
    input.max = "99";
    var waiting = waitingFor(code, player.id, hole);
    var stored = waiting ? waiting.strokes : player.scores[hole - 1];
    input.value = stored ? String(stored) : "";
    input.setAttribute("aria-label", "Strokes of " + player.player + " on hole " + hole);
    var plus = document.createElement("button");
    plus.type = "button";
    plus.textContent = "+";
    plus.setAttribute("aria-label", "One stroke more");
    var state = document.createElement("p");
    state.className = "state";
    row.append(minus, input, plus);
    li.append(name, row, state);
    var shown = states[key(code, player.id, hole)];
    if (!shown && waiting) shown = {text: "Waiting to be sent", kind: "waits"};
    if (shown) setState(li, shown);
    if (player.checked) {
      [minus, input, plus].forEach(function (c) { c.disabled = true; });
      if (!shown) setState(li, {text: "The card is checked.", kind: ""});
    }
    var commit = function (value) {
      if (isNaN(value) || value < 0 || value > 99) {
        setState(li, {text: "Type 1 to 99, or 0 to clear.", kind: "error"});
        return;
      }
      input.value = value ? String(value) : "";
      send(player, value);
    };
    input.addEventListener("change", function () {
      commit(input.value === "" ? 0 : parseInt(input.value, 10));
    });
    minus.addEventListener("click", function () {
      var v = parseInt(input.value || "0", 10);
      if (v > 1) commit(v - 1);
    });
    plus.addEventListener("click", function () {
      var v = parseInt(input.value || "0", 10);
      commit(v ? Math.min(99, v + 1) : (card.par[hole - 1] || 4));
    });
    return li;
  }

  function showHole() {
    byId("hole").textContent = "Hole " + hole;
    var par = card.par[hole - 1];
    byId("par").textContent = par ? "Par " + par : "";
    byId("players").replaceChildren.apply(byId("players"), card.players.map(playerItem));
  }

  byId("previous").addEventListener("click", function () {
    hole = hole === 1 ? 18 : hole - 1;
    showHole();
  });
  byId("next").addEventListener("click", function () {
    hole = hole === 18 ? 1 : hole + 1;
    showHole();
  });
  byId("codeForm").addEventListener("submit", function (event) {
    event.preventDefault();
    openCard(byId("code").value);
  });
  // The network is back: what waits goes at once.
  window.addEventListener("online", function () {
    clearTimeout(retry);
    retry = null;
    sendWaiting();
  });

  var fromLink = /code=([A-Za-z0-9-]+)/.exec(location.hash);
  if (fromLink) {
    byId("code").value = fromLink[1];
    openCard(fromLink[1]);
  }
  // Scores that waited when the page was last closed.
  sendWaiting();
})();
