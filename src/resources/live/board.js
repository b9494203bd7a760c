// The board of live results, read from /api/leaderboard every 1.5 s. On the
// clubhouse screen (body class "tv") a field longer than the screen is
// shown page by page.
"use strict";
(function () {
  var tv = document.body.classList.contains("tv");
  var board = document.getElementById("board");
  var lastText = "";
  var rows = [];
  var page = 0;

  function cell(tag, text, className) {
    var c = document.createElement(tag);
    c.textContent = text;
    if (className) c.className = className;
    return c;
  }

  function columns(method) {
    var list = [["RANK", "rank", "n"], ["PLAYER", "player", "player"], ["THRU", "thru", "n"]];
    if (method === "Scratch") {
      list.push(["SCORE", "gross", "n"]);
    } else {
      list.push(["GROSS", "gross", "n"], ["HCP", "handicap", "n"], ["NET", "net", "n"]);
    }
    if (method === "Stableford") list.push(["POINTS", "points", "n"]);
    if (method === "Par/Bogey") list.push(["RESULT", "result", "n"]);
    return list;
  }

  // What a block is named by: the group or flight its players share, or
  // their gender.
  function blockName(entries) {
    var first = entries[0];
    var same = function (key) {
      return entries.every(function (e) { return e[key] === first[key]; });
    };
    if (first.group && same("group")) return first.group;
    if (first.flight && same("flight")) return first.flight;
    if (same("gender")) return first.gender === "F" ? "Women" : "Men";
    return "";
  }

  function render(data) {
    document.getElementById("title").textContent = data.tournament || "Live Results";
    document.title = (data.tournament || "Live Results") + " - Live Results";
    var when = data.updated ? new Date(data.updated) : null;
    document.getElementById("updated").textContent =
        when ? "Last change " + when.toLocaleTimeString() : "";
    var cols = columns(data.method);
    var blocks = [];
    data.entries.forEach(function (e) {
      if (!blocks.length || blocks[blocks.length - 1][0].block !== e.block) blocks.push([]);
      blocks[blocks.length - 1].push(e);
    });
    var table = document.createElement("table");
    var head = document.createElement("tr");
    cols.forEach(function (c) { head.appendChild(cell("th", c[0], c[2])); });
    var thead = document.createElement("thead");
    thead.appendChild(head);
    table.appendChild(thead);
    var body = document.createElement("tbody");
    rows = [];
    blocks.forEach(function (entries) {
      var name = blocks.length > 1 ? blockName(entries) : "";
      if (name) {
        var title = document.createElement("tr");
        title.className = "block";
        var th = cell("th", name);
        th.colSpan = cols.length;
        title.appendChild(th);
        rows.push(title);
      }
      entries.forEach(function (e) {
        var tr = document.createElement("tr");
        tr.dataset.id = e.id;
        cols.forEach(function (c) { tr.appendChild(cell("td", String(e[c[1]]), c[2])); });
        rows.push(tr);
      });
    });
    rows.forEach(function (r) { body.appendChild(r); });
    table.appendChild(body);
    board.replaceChildren(table);
    if (!data.entries.length) board.replaceChildren(cell("p", "No players yet.", "note"));
    if (tv) showPage();
  }

  // The clubhouse screen: as many rows as fit, the next ones every 8 s.
  function showPage() {
    rows.forEach(function (r) { r.hidden = false; });
    var room = window.innerHeight - board.getBoundingClientRect().top - 40;
    var rowHeight = rows.length ? rows[0].getBoundingClientRect().height : 1;
    var perPage = Math.max(1, Math.floor(room / rowHeight) - 1);
    var pages = Math.max(1, Math.ceil(rows.length / perPage));
    if (page >= pages) page = 0;
    rows.forEach(function (r, i) {
      r.hidden = i < page * perPage || i >= (page + 1) * perPage;
    });
    document.getElementById("page").textContent =
        pages > 1 ? "Page " + (page + 1) + " of " + pages : "";
  }

  function load() {
    fetch("/api/leaderboard", {cache: "no-store"})
        .then(function (r) { return r.ok ? r.text() : Promise.reject(r.status); })
        .then(function (text) {
          if (text !== lastText) {
            lastText = text;
            render(JSON.parse(text));
          }
        })
        .catch(function () {})
        .then(function () { setTimeout(load, 1500); });
  }

  if (tv) {
    setInterval(function () {
      page += 1;
      showPage();
    }, 8000);
  }
  load();
})();
