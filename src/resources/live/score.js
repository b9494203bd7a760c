// The group's scoring page: the entry code (from the QR code's link or
// typed), then the group's players on one hole at a time. Each score is
// sent as soon as it is typed and shown as received.
"use strict";
(function () {
  var code = "";
  var card = null;
  var hole = 1;
  var byId = function (id) { return document.getElementById(id); };

  function show(message) { byId("codeMessage").textContent = message; }

  function openCard(typed) {
    show("");
    fetch("/api/group?code=" + encodeURIComponent(typed), {cache: "no-store"})
        .then(function (r) {
          if (r.status === 429) throw "Too many wrong codes. Wait a minute and try again.";
          if (r.status === 403) throw "No group has this code.";
          if (!r.ok) throw "The scores cannot be opened now.";
          return r.json();
        })
        .then(function (data) {
          card = data;
          code = data.code;
          byId("codeForm").hidden = true;
          byId("card").hidden = false;
          byId("group").textContent = data.group;
          history.replaceState(null, "", "#code=" + code);
          showHole();
        })
        .catch(function (message) { show(String(message)); });
  }

  function setState(li, text, error) {
    var p = li.querySelector(".state");
    p.textContent = text;
    p.classList.toggle("error", !!error);
  }

  // Each player's holes as this page sent them: the strokes typed, how
  // many scores were sent and the last one answered, and the state shown.
  // An answer marks the hole it answers, whichever hole is on screen by
  // then, and never the state of a later score for the same hole.
  function sending(player, h) {
    if (!player.sent) player.sent = {};
    if (!player.sent[h]) {
      player.sent[h] = {typed: null, count: 0, answered: 0, text: "", error: false};
    }
    return player.sent[h];
  }

  function mark(player, h, text, error) {
    var s = sending(player, h);
    s.text = text;
    s.error = !!error;
    if (h !== hole) return;
    var li = byId("players").querySelector("li[data-id='" + player.id + "']");
    if (li) setState(li, text, error);
  }

  function send(player, strokes) {
    var h = hole;
    var s = sending(player, h);
    var number = ++s.count;
    s.typed = strokes;
    mark(player, h, "Sending...");
    // An answer to an older score than one already answered is ignored; an
    // answer while a later score is on its way shows nothing yet.
    var answer = function (text, error) {
      if (number < s.answered) return false;
      s.answered = number;
      if (number === s.count) mark(player, h, text, error);
      return true;
    };
    fetch("/api/scores", {
      method: "POST",
      headers: {"Content-Type": "application/json"},
      body: JSON.stringify({code: code, player: player.id, hole: h, strokes: strokes})
    }).then(function (r) {
      if (r.ok) {
        if (!answer(strokes ? "Received: " + strokes + " on hole " + h
                            : "Received: hole " + h + " cleared")) return;
        player.scores[h - 1] = strokes;
        if (number === s.count) s.typed = null;
      } else if (r.status === 409) {
        if (answer("The card is checked: ask the organiser.", true)) player.checked = true;
      } else if (r.status === 429) {
        answer("Too many wrong codes. Wait a minute.", true);
      } else {
        answer("Not received. Try again.", true);
      }
    }).catch(function () { answer("No connection. Try again.", true); });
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
    var sent = sending(player, hole);
    var stored = sent.typed !== null ? sent.typed : player.scores[hole - 1];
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
    if (sent.text) setState(li, sent.text, sent.error);
    if (player.checked) {
      [minus, input, plus].forEach(function (c) { c.disabled = true; });
      if (!sent.text) setState(li, "The card is checked.", false);
    }
    var commit = function (value) {
      if (isNaN(value) || value < 0 || value > 99) {
        setState(li, "Type 1 to 99, or 0 to clear.", true);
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

  var fromLink = /code=([A-Za-z0-9-]+)/.exec(location.hash);
  if (fromLink) {
    byId("code").value = fromLink[1];
    openCard(fromLink[1]);
  }
})();
