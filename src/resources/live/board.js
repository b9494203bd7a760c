// The board of live results, read from /api/leaderboard every 1.5 s.
//
// While the field is out the board is a leaderboard: each line's position
// ("T3" where it is shared), the player, how far the player has come ("F",
// "thru 11") and the score to par ("E", "+2", "-3"), or the points or the
// result under Stableford and Par/Bogey; once final, the report's order.
// The board names its score columns and the one its order ranks by: rank,
// player, thru and that column are always shown, the other score columns
// only while the table still fits the screen with room for the names.
//
// On a phone (body class "phone") a star on each line follows the player:
// the players followed stay at the top in a block of their own,
// "Following", kept in this phone only (localStorage). A tap on a line
// opens the player's card (/api/player).
//
// On the clubhouse screen (body class "tv") the type is fitted to the
// screen, a wide screen shows two columns, the blocks are shown in turn,
// page by page, with the time since the last change and a line of the
// latest birdies and eagles.
//
// Every text from the board is set as text, never as markup.
"use strict";
(function () {
  var tv = document.body.classList.contains("tv");
  var board = document.getElementById("board");
  var lastTag = null;
  var lastText = "";
  var data = null;
  var drawn = 0;
  var pages = [];
  var page = 0;

  var HEADINGS = {to_par: "TO PAR", gross: "GROSS", handicap: "HCP", net: "NET",
                  points: "POINTS", result: "RESULT"};
  // The score columns given up first when the screen is narrow.
  var GIVEN_UP_FIRST = ["net", "handicap", "gross"];
  // The player's column keeps at least this many times the font's size.
  var PLAYER_ROOM = 7;
  // The clubhouse screen: seconds a page stays, and columns from this many
  // font sizes across.
  var PAGE_SECONDS = 10;
  var TWO_COLUMNS_FROM = 72;
  var FOLLOWING = "vernmark-following";
  var STAR_ON = "\u2605";
  var STAR_OFF = "\u2606";

  function cell(tag, text, className) {
    var c = document.createElement(tag);
    c.textContent = text;
    if (className) c.className = className;
    return c;
  }

  // A score to par as the board shows it.
  function toParText(value) {
    if (typeof value !== "number") return "";
    if (value === 0) return "E";
    return value > 0 ? "+" + value : String(value);
  }

  function thruText(entry) {
    if (entry.finished) return "F";
    return entry.thru > 0 ? "thru " + entry.thru : "";
  }

  // [heading, field, class]: the fixed columns, then the board's score
  // columns, the one that ranks marked "ranks", the others "spare".
  function columns() {
    var scores = data.columns && data.columns.length ? data.columns : ["gross"];
    var ranking = scores.indexOf(data.ranking) >= 0 ? data.ranking : scores[scores.length - 1];
    var list = [["RANK", "position", "n"]];
    if (!tv) list.push(["", "star", "star"]);
    list.push(["PLAYER", "player", "player"], ["THRU", "thru", "n thru"]);
    var grossOnly = scores.filter(function (f) { return f !== "to_par"; }).length === 1;
    scores.forEach(function (field) {
      var heading = field === "gross" && grossOnly ? "SCORE" : HEADINGS[field] || field.toUpperCase();
      list.push([heading, field, "n col-" + field + (field === ranking ? " ranks" : " spare")]);
    });
    // A round of an event: the event's total beside the round's scores.
    if (data.entries.length && data.entries[0].total !== undefined) {
      list.push(["TOTAL", "total", "n col-total"]);
    }
    return list;
  }

  function shown(entry, field) {
    if (field === "position") return entry.position !== undefined ? entry.position : entry.rank;
    if (field === "thru") return thruText(entry);
    if (field === "to_par") return entry.thru > 0 ? toParText(entry.to_par) : "";
    var value = entry[field];
    if (field === "result" && typeof value === "number" && value > 0) return "+" + value;
    return value === undefined || value === null ? "" : String(value);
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

  function blocksOf(entries) {
    var blocks = [];
    entries.forEach(function (e) {
      if (!blocks.length || blocks[blocks.length - 1][0].block !== e.block) blocks.push([]);
      blocks[blocks.length - 1].push(e);
    });
    return blocks;
  }

  // The players this phone follows: [{id, player}], kept by both, so that
  // another tournament's player of the same id is not taken for one.
  function following() {
    try {
      var list = JSON.parse(localStorage.getItem(FOLLOWING) || "[]");
      return Array.isArray(list) ? list : [];
    } catch (e) {
      return [];
    }
  }
  function follows(entry) {
    return following().some(function (f) { return f.id === entry.id && f.player === entry.player; });
  }
  function setFollowing(entry, on) {
    var list = following().filter(function (f) {
      return !(f.id === entry.id && f.player === entry.player);
    });
    if (on) list.push({id: entry.id, player: entry.player});
    try {
      localStorage.setItem(FOLLOWING, JSON.stringify(list));
    } catch (e) {}
  }

  function starButton(entry) {
    var on = follows(entry);
    var b = cell("button", on ? STAR_ON : STAR_OFF, "star");
    b.type = "button";
    b.setAttribute("aria-pressed", on ? "true" : "false");
    b.setAttribute("aria-label", (on ? "Stop following " : "Follow ") + entry.player);
    b.addEventListener("click", function (event) {
      event.stopPropagation();
      setFollowing(entry, !follows(entry));
      draw();
      if (shownCard && shownCard.id === entry.id) showCardStar();
    });
    return b;
  }

  function headingRow(cols) {
    var head = document.createElement("tr");
    cols.forEach(function (c) { head.appendChild(cell("th", c[0], c[2])); });
    var thead = document.createElement("thead");
    thead.appendChild(head);
    return thead;
  }

  function blockRow(name, className) {
    var title = document.createElement("tr");
    title.className = "block" + (className ? " " + className : "");
    title.appendChild(cell("th", name));
    return title;
  }

  function entryRow(e, cols) {
    var tr = document.createElement("tr");
    tr.dataset.id = e.id;
    cols.forEach(function (c) {
      if (c[1] === "star") {
        var td = cell("td", "", c[2]);
        td.appendChild(starButton(e));
        tr.appendChild(td);
        return;
      }
      tr.appendChild(cell("td", shown(e, c[1]), c[2]));
    });
    if (!tv) {
      tr.className = "tap";
      tr.tabIndex = 0;
      tr.addEventListener("click", function () { openCard(e.id); });
      tr.addEventListener("keydown", function (event) {
        if (event.key === "Enter") openCard(e.id);
      });
    }
    return tr;
  }

  function showUpdated() {
    var el = document.getElementById("updated");
    var when = data && data.updated ? new Date(data.updated) : null;
    if (!when || isNaN(when.getTime())) {
      el.textContent = "";
      return;
    }
    if (!tv) {
      el.textContent = "Last change " + when.toLocaleTimeString();
      return;
    }
    var minutes = Math.max(0, Math.floor((Date.now() - when.getTime()) / 60000));
    var text = minutes < 1 ? "just now"
        : minutes < 60 ? minutes + (minutes === 1 ? " minute ago" : " minutes ago")
        : Math.floor(minutes / 60) + (minutes < 120 ? " hour ago" : " hours ago");
    el.textContent = "Last change " + text;
  }

  function showBirdies() {
    var line = document.getElementById("birdies");
    if (!line) return;
    var birdies = (data && data.birdies) || [];
    line.textContent = birdies.slice(0, 5).map(function (b) {
      return b.player + ": " + b.kind + " on " + b.hole;
    }).join("  \u00b7  ");
    line.hidden = !birdies.length;
  }

  function render(answer) {
    data = answer;
    document.getElementById("title").textContent = data.tournament || "Live Results";
    document.title = (data.tournament || "Live Results") + " - Live Results";
    board.classList.toggle("final", !!data.final);
    drawn += 1;
    board.dataset.drawn = drawn;
    showUpdated();
    showBirdies();
    draw();
    if (shownCard) openCard(shownCard.id, true);
  }

  function draw() {
    if (!data) return;
    if (!data.entries.length) {
      board.replaceChildren(cell("p", "No players yet.", "note"));
      pages = [];
      return;
    }
    if (tv) {
      layOutScreen();
      return;
    }
    var cols = columns();
    var table = document.createElement("table");
    table.appendChild(headingRow(cols));
    var body = document.createElement("tbody");
    var followed = data.entries.filter(follows);
    if (followed.length) {
      body.appendChild(blockRow("Following", "following"));
      followed.forEach(function (e) {
        var row = entryRow(e, cols);
        row.classList.add("followed");
        body.appendChild(row);
      });
    }
    var blocks = blocksOf(data.entries);
    blocks.forEach(function (entries) {
      var name = blocks.length > 1 ? blockName(entries) : followed.length ? "Everyone" : "";
      if (name) body.appendChild(blockRow(name));
      entries.forEach(function (e) { body.appendChild(entryRow(e, cols)); });
    });
    table.appendChild(body);
    board.replaceChildren(table);
    fit(table);
  }

  // Shows or hides column i of every row.
  function showColumn(table, i, show) {
    Array.prototype.forEach.call(table.rows, function (tr) {
      if (tr.cells.length > i && !tr.classList.contains("block")) tr.cells[i].hidden = !show;
    });
  }

  // Gives up spare columns, the least telling first, until the table fits
  // its width and leaves the names their room.
  function fit(table, width) {
    var headings = Array.prototype.slice.call(table.tHead.rows[0].cells);
    var spare = [];
    headings.forEach(function (th, i) {
      if (!th.classList.contains("spare")) return;
      showColumn(table, i, true);
      var field = /col-(\S+)/.exec(th.className)[1];
      var order = GIVEN_UP_FIRST.indexOf(field);
      spare.push({index: i, order: order < 0 ? GIVEN_UP_FIRST.length : order});
    });
    spare.sort(function (a, b) { return a.order - b.order || b.index - a.index; });
    var player = table.querySelector("thead th.player");
    var style = getComputedStyle(board);
    var room = PLAYER_ROOM * parseFloat(getComputedStyle(table).fontSize);
    if (width === undefined) {
      width = board.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    }
    var fits = function () {
      return table.offsetWidth <= width && player.getBoundingClientRect().width >= room;
    };
    for (var k = 0; k < spare.length && !fits(); ++k) showColumn(table, spare[k].index, false);
    var shownColumns = headings.filter(function (th) { return !th.hidden; }).length;
    Array.prototype.forEach.call(table.querySelectorAll("tr.block th"), function (th) {
      th.colSpan = shownColumns;
    });
  }

  // The clubhouse screen. The rows of every block, each block's name
  // first, are laid out page by page: a page has one or two columns of as
  // many rows as the screen holds; a block starts on a new page when it
  // does not fit what is left of the page, and a block longer than a page
  // goes on over the next ones, its name again at the top.
  function layOutScreen() {
    var cols = columns();
    var blocks = blocksOf(data.entries);
    var named = blocks.length > 1;
    var probe = document.createElement("table");
    probe.appendChild(headingRow(cols));
    var probeBody = document.createElement("tbody");
    probeBody.appendChild(entryRow(data.entries[0], cols));
    probe.appendChild(probeBody);
    board.replaceChildren(probe);
    var fontSize = parseFloat(getComputedStyle(board).fontSize);
    var headHeight = probe.tHead.getBoundingClientRect().height;
    var rowHeight = Math.max(1, probeBody.rows[0].getBoundingClientRect().height);
    var footer = document.getElementById("footer");
    var below = footer ? footer.getBoundingClientRect().height : 0;
    var room = window.innerHeight - board.getBoundingClientRect().top - below - headHeight - 4;
    var rows = Math.max(1, Math.floor(room / rowHeight));
    var across = window.innerWidth / fontSize >= TWO_COLUMNS_FROM ? 2 : 1;
    var slots = rows * across;
    pages = [];
    var current = [];
    var push = function (item) {
      if (current.length === slots) {
        pages.push(current);
        current = [];
      }
      current.push(item);
    };
    blocks.forEach(function (entries) {
      var need = entries.length + (named ? 1 : 0);
      if (current.length && current.length + need > slots) {
        pages.push(current);
        current = [];
      }
      var name = named ? blockName(entries) : "";
      if (named) push({name: name});
      entries.forEach(function (e) {
        // A block going on at the top of a page names itself again.
        if (named && current.length === slots) {
          pages.push(current);
          current = [];
          push({name: name});
        }
        push({entry: e});
      });
    });
    if (current.length) pages.push(current);
    board.dataset.rows = rows;
    board.dataset.columns = across;
    board.dataset.pages = pages.length;
    if (page >= pages.length) page = 0;
    showPage(cols, rows, across);
  }

  function showPage(cols, rows, across) {
    var items = pages[page] || [];
    var holder = document.createElement("div");
    holder.className = "columns columns-" + across;
    var tables = [];
    for (var c = 0; c < across; ++c) {
      var part = items.slice(c * rows, (c + 1) * rows);
      if (!part.length && c > 0) break;
      var table = document.createElement("table");
      table.appendChild(headingRow(cols));
      var body = document.createElement("tbody");
      part.forEach(function (item) {
        body.appendChild(item.name !== undefined ? blockRow(item.name) : entryRow(item.entry, cols));
      });
      table.appendChild(body);
      holder.appendChild(table);
      tables.push(table);
    }
    board.replaceChildren(holder);
    var gap = parseFloat(getComputedStyle(holder).columnGap) || 0;
    var width = Math.ceil((holder.clientWidth - gap * (tables.length - 1)) / tables.length);
    tables.forEach(function (t) { fit(t, width); });
    document.getElementById("page").textContent =
        pages.length > 1 ? "Page " + (page + 1) + " of " + pages.length : "";
  }

  // A player's card: each hole with its par, stroke index and strokes,
  // birdies and better marked, the strokes received shown as dots.
  var shownCard = null;

  function showCardStar() {
    var star = document.getElementById("cardStar");
    if (!star || !shownCard) return;
    var on = follows(shownCard);
    star.textContent = on ? STAR_ON : STAR_OFF;
    star.setAttribute("aria-pressed", on ? "true" : "false");
    star.setAttribute("aria-label", (on ? "Stop following " : "Follow ") + shownCard.player);
  }

  function strokesCell(hole) {
    var td = document.createElement("td");
    td.className = "n strokes";
    var score = document.createElement("span");
    score.className = "shot";
    if (hole.strokes !== null) {
      score.textContent = String(hole.strokes);
      var under = hole.par - hole.strokes;
      if (hole.par && under >= 2) score.classList.add("eagle");
      else if (hole.par && under === 1) score.classList.add("birdie");
    }
    td.appendChild(score);
    if (hole.received) {
      var dots = document.createElement("span");
      dots.className = hole.received > 0 ? "dots" : "dots back";
      dots.textContent = new Array(Math.abs(hole.received) + 1).join(hole.received > 0 ? "\u2022" : "+");
      dots.setAttribute("aria-label", hole.received > 0
          ? hole.received + (hole.received === 1 ? " stroke received" : " strokes received")
          : -hole.received + (hole.received === -1 ? " stroke given back" : " strokes given back"));
      td.appendChild(dots);
    }
    return td;
  }

  function drawCard(card) {
    shownCard = card;
    var view = document.getElementById("cardView");
    document.getElementById("cardName").textContent = card.player;
    showCardStar();
    var facts = [];
    if (card.group) facts.push(card.group);
    if (card.handicap) facts.push("Handicap " + card.handicap);
    document.getElementById("cardFacts").textContent = facts.join(" \u00b7 ");
    var points = card.holes.some(function (h) { return h.points !== null; }) || card.points !== null;
    var table = document.getElementById("cardHoles");
    var head = ["HOLE", "PAR", "SI", "STROKES"];
    if (points) head.push(data && data.method === "Par/Bogey" ? "RESULT" : "POINTS");
    var thead = document.createElement("thead");
    var tr = document.createElement("tr");
    head.forEach(function (h) { tr.appendChild(cell("th", h, "n")); });
    thead.appendChild(tr);
    var body = document.createElement("tbody");
    card.holes.forEach(function (hole) {
      var row = document.createElement("tr");
      row.dataset.hole = hole.hole;
      row.appendChild(cell("td", String(hole.hole), "n"));
      row.appendChild(cell("td", hole.par ? String(hole.par) : "", "n"));
      row.appendChild(cell("td", hole.si !== null ? String(hole.si) : "", "n"));
      row.appendChild(strokesCell(hole));
      if (points) {
        var p = hole.points;
        row.appendChild(cell("td", p === null ? "" : data && data.method === "Par/Bogey" && p > 0 ? "+" + p : String(p), "n"));
      }
      body.appendChild(row);
    });
    table.replaceChildren(thead, body);
    var totals = ["Gross " + card.gross];
    if (card.to_par !== null) totals.push("To par " + toParText(card.to_par));
    if (card.points !== null) {
      totals.push(data && data.method === "Par/Bogey"
          ? "Result " + (card.points > 0 ? "+" : "") + card.points : "Points " + card.points);
    }
    document.getElementById("cardTotals").textContent = totals.join(" \u00b7 ");
    document.getElementById("cardMessage").textContent = "";
    view.hidden = false;
  }

  function openCard(id, again) {
    var view = document.getElementById("cardView");
    if (!view) return;
    if (!again) {
      shownCard = {id: id, player: ""};
      document.getElementById("cardMessage").textContent = "Loading the card...";
      view.hidden = false;
    }
    fetch("/api/player?id=" + encodeURIComponent(id), {cache: "no-cache"})
        .then(function (r) {
          if (!r.ok) return Promise.reject(r.status);
          return r.json();
        })
        .then(function (card) {
          if (shownCard && shownCard.id === card.id && !view.hidden) drawCard(card);
        })
        .catch(function () {
          if (!again) document.getElementById("cardMessage").textContent = "The card cannot be opened now.";
        });
  }

  function closeCard() {
    var view = document.getElementById("cardView");
    if (view) view.hidden = true;
    shownCard = null;
  }

  if (!tv) {
    document.getElementById("cardClose").addEventListener("click", closeCard);
    document.getElementById("cardStar").addEventListener("click", function () {
      if (!shownCard || !shownCard.player) return;
      setFollowing(shownCard, !follows(shownCard));
      showCardStar();
      draw();
    });
    document.addEventListener("keydown", function (event) {
      if (event.key === "Escape") closeCard();
    });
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
    resized = setTimeout(draw, 100);
  });

  if (tv) {
    setInterval(function () {
      if (pages.length < 2) return;
      page = (page + 1) % pages.length;
      draw();
    }, PAGE_SECONDS * 1000);
    setInterval(showUpdated, 10000);
  }
  load();
})();
