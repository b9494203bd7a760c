// The board of live results, read from /api/leaderboard every 1.5 s. On the
// clubhouse screen (body class "tv") a field longer than the screen is
// shown page by page.
//
// The board names its score columns and the one its order ranks by. Rank,
// player, thru and that column are always shown; the other score columns
// only while the table still fits the screen with room for the names.
"use strict";
(function () {
  var tv = document.body.classList.contains("tv");
  var board = document.getElementById("board");
  var lastTag = null;
  var lastText = "";
  var table = null;
  var rows = [];
  var page = 0;
  var drawn = 0;

  var HEADINGS = {gross: "GROSS", handicap: "HCP", net: "NET", points: "POINTS",
                  result: "RESULT"};
  // The score columns given up first when the screen is narrow.
  var GIVEN_UP_FIRST = ["net", "handicap", "gross"];
  // The player's column keeps at least this many times the font's size.
  var PLAYER_ROOM = 7;

  function cell(tag, text, className) {
    var c = document.createElement(tag);
    c.textContent = text;
    if (className) c.className = className;
    return c;
  }

  // [heading, field, class]: the fixed columns, then the board's score
  // columns, the one that ranks marked "ranks", the others "spare".
  function columns(data) {
    var scores = data.columns && data.columns.length ? data.columns : ["gross"];
    var ranking = scores.indexOf(data.ranking) >= 0 ? data.ranking : scores[scores.length - 1];
    var list = [["RANK", "rank", "n"], ["PLAYER", "player", "player"], ["THRU", "thru", "n"]];
    scores.forEach(function (field) {
      var heading = field === "gross" && scores.length === 1
          ? "SCORE" : HEADINGS[field] || field.toUpperCase();
      list.push([heading, field, "n col-" + field + (field === ranking ? " ranks" : " spare")]);
    });
    // A round of an event: the event's total beside the round's scores.
    if (data.entries.length && data.entries[0].total !== undefined) {
      list.push(["TOTAL", "total", "n col-total"]);
    }
    return list;
  }

  // A result is shown with its sign: "+2", "0", "-3".
  function shown(entry, field) {
    var value = entry[field];
    if (field === "result" && typeof value === "number" && value > 0) return "+" + value;
    return value === undefined ? "" : String(value);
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
    var cols = columns(data);
    var blocks = [];
    data.entries.forEach(function (e) {
      if (!blocks.length || blocks[blocks.length - 1][0].block !== e.block) blocks.push([]);
      blocks[blocks.length - 1].push(e);
    });
    table = document.createElement("table");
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
        title.appendChild(cell("th", name));
        rows.push(title);
      }
      entries.forEach(function (e) {
        var tr = document.createElement("tr");
        tr.dataset.id = e.id;
        cols.forEach(function (c) { tr.appendChild(cell("td", shown(e, c[1]), c[2])); });
        rows.push(tr);
      });
    });
    rows.forEach(function (r) { body.appendChild(r); });
    table.appendChild(body);
    drawn += 1;
    board.dataset.drawn = drawn;
    if (!data.entries.length) {
      table = null;
      board.replaceChildren(cell("p", "No players yet.", "note"));
      return;
    }
    board.replaceChildren(table);
    fit();
    if (tv) showPage();
  }

  // Shows or hides column i of every row.
  function showColumn(i, show) {
    Array.prototype.forEach.call(table.rows, function (tr) {
      if (tr.cells.length > i && tr.className !== "block") tr.cells[i].hidden = !show;
    });
  }

  // Gives up spare columns, the least telling first, until the table fits
  // the board's width and leaves the names their room.
  function fit() {
    if (!table) return;
    var headings = Array.prototype.slice.call(table.tHead.rows[0].cells);
    var spare = [];
    headings.forEach(function (th, i) {
      if (!th.classList.contains("spare")) return;
      showColumn(i, true);
      var field = /col-(\S+)/.exec(th.className)[1];
      var order = GIVEN_UP_FIRST.indexOf(field);
      spare.push({index: i, order: order < 0 ? GIVEN_UP_FIRST.length : order});
    });
    spare.sort(function (a, b) { return a.order - b.order || b.index - a.index; });
    var player = table.querySelector("thead th.player");
    var style = getComputedStyle(board);
    var room = PLAYER_ROOM * parseFloat(style.fontSize);
    var width = board.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    var fits = function () {
      return table.offsetWidth <= width && player.getBoundingClientRect().width >= room;
    };
    for (var k = 0; k < spare.length && !fits(); ++k) showColumn(spare[k].index, false);
    var shownColumns = headings.filter(function (th) { return !th.hidden; }).length;
    Array.prototype.forEach.call(table.querySelectorAll("tr.block th"), function (th) {
      th.colSpan = shownColumns;
    });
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

  // Every read asks the server whether the board changed since the copy
  // the browser holds (its ETag goes back as If-None-Match); an unchanged
  // board is neither read again nor drawn again.
  function load() {
    fetch("/api/leaderboard", {cache: "no-cache"})
        .then(function (r) {
          var tag = r.headers.get("ETag");
          if (r.status === 304 || (tag && tag === lastTag)) return null;
          if (!r.ok) return Promise.reject(r.status);
          return r.text().then(function (text) { return {tag: tag, text: text}; });
        })
        .then(function (answer) {
          if (!answer) return;
          lastTag = answer.tag;
          if (answer.text !== lastText) {
            lastText = answer.text;
            render(JSON.parse(answer.text));
          }
        })
        .catch(function () {})
        .then(function () { setTimeout(load, 1500); });
  }

  var resized = null;
  window.addEventListener("resize", function () {
    clearTimeout(resized);
    resized = setTimeout(function () {
      fit();
      if (tv) showPage();
    }, 100);
  });

  if (tv) {
    setInterval(function () {
      page += 1;
      showPage();
    }, 8000);
  }
  load();
})();
