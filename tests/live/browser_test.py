#!/usr/bin/python3
"""The live results pages in headless Chromium at a phone's size: a group
enters its code, sends scores and sees each received on its own hole, the
board shows them without drawing an unchanged board again, and at 360, 390,
430 and 768 px the board under every scoring method shows the rank, the
player, thru and the column that ranks within the screen's width. At
390 x 844 and at 1920 x 1080: the board during play in the order of the
score to par with shared positions ("T3"), a tap that opens a player's
card, a player followed who stays at the top after a reload, and scores
typed without a network that are sent once when it returns; the clubhouse
screen fitted to 1280 x 720, 1920 x 1080 and 3840 x 2160. Talks only to
the servers of live_page_host on 127.0.0.1.

    browser_test.py LIVE_PAGE_HOST [SCREENSHOT_DIRECTORY]
"""
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions as seen
from selenium.webdriver.support.ui import WebDriverWait

PAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "resources",
                     "live")
PHONE = (390, 844)
WIDTHS = (360, 390, 430, 768)
SCREEN = (1920, 1080)
# Each scoring method by its number, with the column its board ranks by.
# While the field is out, the stroke methods rank by the score to par.
METHODS = ((1, "Scratch", "to_par"), (2, "Handicap", "to_par"), (3, "Peoria", "to_par"),
           (4, "Callaway", "to_par"), (5, "Stableford", "points"), (6, "Par/Bogey", "result"))


def browser(profile, phone, screen=None):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    for argument in ("--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile,
                     "--window-size=%d,%d" % (PHONE if phone else screen or SCREEN)):
        options.add_argument(argument)
    # The requests' headers, to see what the board sends back.
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    if phone:
        phone_width(driver, PHONE[0])
    else:
        screen_size(driver, screen or SCREEN)
    return driver


def screen_size(driver, size):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": size[0], "height": size[1], "deviceScaleFactor": 1, "mobile": False})


def phone_width(driver, width):
    """A phone's viewport of that width, whatever the smallest window of the
    desktop. The layout width stays fixed: a page wider than it overflows
    (a phone would zoom out), which no_sideways_scrolling sees."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": PHONE[1], "deviceScaleFactor": 1, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})


class Host:
    """A live_page_host serving a small tournament on 127.0.0.1."""

    def __init__(self, program, home, *arguments):
        self.process = subprocess.Popen([program, home] + list(arguments), stdout=subprocess.PIPE,
                                        env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        line = self.process.stdout.readline().decode()
        assert line.startswith("PORT "), line
        self.base = "http://127.0.0.1:%s" % line.split()[1]

    def board(self):
        return self.get("/api/leaderboard")

    def get(self, path):
        with urllib.request.urlopen(self.base + path, timeout=10) as answer:
            return json.load(answer)

    def post(self, score):
        request = urllib.request.Request(self.base + "/api/scores", json.dumps(score).encode(),
                                         {"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.load(answer)

    def close(self):
        self.process.terminate()
        self.process.wait(10)


def main():
    program = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory() as work:
        host = Host(program, os.path.join(work, "home"))
        try:
            driver = browser(os.path.join(work, "phone"), True)
            try:
                run(driver, host.base, shots)
            finally:
                driver.quit()
            driver = browser(os.path.join(work, "screen"), False)
            try:
                run_screen(driver, host.base, shots)
            finally:
                driver.quit()
        finally:
            host.close()
        host = Host(program, os.path.join(work, "field"), "60")
        try:
            for phone, size in ((True, PHONE), (False, SCREEN)):
                where = "%dx%d" % size
                driver = browser(os.path.join(work, "board" + where), phone, size)
                try:
                    run_leaderboard(driver, host, where, shots)
                    run_offline(driver, host, where)
                finally:
                    driver.quit()
            driver = browser(os.path.join(work, "clubhouse"), False)
            try:
                run_clubhouse(driver, host, shots)
            finally:
                driver.quit()
        finally:
            host.close()
        host = Host(program, os.path.join(work, "genders"), "60", "--sort", "1")
        try:
            driver = browser(os.path.join(work, "blocks"), False)
            try:
                run_blocks(driver, host)
            finally:
                driver.quit()
        finally:
            host.close()
        driver = browser(os.path.join(work, "tagged"), True)
        try:
            run_tagged(driver)
        finally:
            driver.quit()
        driver = browser(os.path.join(work, "widths"), True)
        try:
            for number, name, ranking in METHODS:
                host = Host(program, os.path.join(work, "home%d" % number), "8", "--method",
                            str(number))
                try:
                    board = host.board()
                    if number == 6 and board["method"] == "":
                        print("Par/Bogey is not a method of this build: its board is not tried")
                        continue
                    assert board["ranking"] == ranking, (name, board["ranking"])
                    run_widths(driver, host.base, name, board, shots)
                finally:
                    host.close()
        finally:
            driver.quit()
    print("browser test passed")


def no_sideways_scrolling(driver, width):
    """Nothing of the page lies beyond the layout width it was given."""
    return driver.execute_script(
        "return document.documentElement.scrollWidth <= arguments[0]", width)


def only_own_requests(driver, base):
    urls = driver.execute_script(
        "return performance.getEntriesByType('resource').map(function (e) { return e.name; })")
    return all(url.startswith(base + "/") for url in urls)


def slow_answers(driver, milliseconds):
    """Every answer of the page's fetches reaches it that much later."""
    driver.execute_script(
        "var f = window.fetch; window.fetch = function () {"
        "  return f.apply(this, arguments).then(function (r) {"
        "    return new Promise(function (done) { setTimeout(function () { done(r); }, %d); });"
        "  });"
        "};" % milliseconds)


def row_texts(driver, player):
    """The texts of the cells of a player's line of the board (the first
    line with that player)."""
    return driver.execute_script(
        "var tr = document.querySelector(\"#board tr[data-id='\" + arguments[0] + \"']\");"
        "return tr ? Array.prototype.map.call(tr.cells, function (c) { return c.textContent; })"
        "          : [];", player)


def first_player(driver):
    return driver.find_elements(By.CSS_SELECTOR, "#players li")[0]


def board_requests(driver):
    """The headers of each request for the board since the last call."""
    urls = {}
    headers = {}
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        params = message["params"]
        if message["method"] == "Network.requestWillBeSent":
            urls[params["requestId"]] = params["request"]["url"]
        elif message["method"] == "Network.requestWillBeSentExtraInfo":
            headers[params["requestId"]] = {k.lower(): v for k, v in params["headers"].items()}
    return [headers.get(r, {}) for r, url in urls.items() if "/api/leaderboard" in url]


def run(driver, base, shots):
    wait = WebDriverWait(driver, 10)
    # A wrong code says so; the right one, typed in lower case with a
    # hyphen, opens the group.
    driver.get(base + "/score")
    code = driver.find_element(By.ID, "code")
    code.send_keys("ZZZZ-ZZZZ", Keys.ENTER)
    wait.until(seen.text_to_be_present_in_element((By.ID, "codeMessage"), "No group has this code."))
    code.clear()
    code.send_keys("aaaa-bbb3", Keys.ENTER)
    wait.until(seen.visibility_of_element_located((By.ID, "card")))
    assert driver.find_element(By.ID, "group").text == "Group 1"
    assert driver.find_element(By.ID, "par").text == "Par 4"
    assert first_player(driver).find_element(By.CLASS_NAME, "name").text == "Ames, Pat"

    # The group moves on to hole 2 before the answer to hole 1 arrives: the
    # answer marks hole 1, and hole 2 stays as it was.
    slow_answers(driver, 700)
    first_player(driver).find_element(By.TAG_NAME, "input").send_keys("5", Keys.TAB)
    driver.find_element(By.ID, "next").click()
    assert driver.find_element(By.ID, "hole").text == "Hole 2"
    time.sleep(1.2)
    first = first_player(driver)
    assert first.find_element(By.TAG_NAME, "input").get_attribute("value") == ""
    assert first.find_element(By.CLASS_NAME, "state").text == ""
    driver.find_element(By.ID, "previous").click()
    first = first_player(driver)
    assert first.find_element(By.TAG_NAME, "input").get_attribute("value") == "5"
    assert first.find_element(By.CLASS_NAME, "state").text == "Received: 5 on hole 1"
    driver.execute_script("location.reload()")
    wait.until(seen.visibility_of_element_located((By.ID, "card")))

    # The next hole, by the large button, and the plus button starts at par.
    driver.find_element(By.ID, "next").click()
    first = first_player(driver)
    first.find_elements(By.TAG_NAME, "button")[1].click()
    wait.until(lambda d: first.find_element(By.CLASS_NAME, "state").text
               == "Received: 4 on hole 2")
    assert no_sideways_scrolling(driver, PHONE[0])
    if shots:
        driver.save_screenshot(os.path.join(shots, "live-score.png"))

    # The board shows Ames through 2 holes, one over par with 9 strokes.
    driver.get(base + "/")
    board_requests(driver)
    wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "tr[data-id='1']")))
    assert row_texts(driver, 1)[2:5] == ["Ames, Pat", "thru 2", "+1"], row_texts(driver, 1)
    assert driver.find_element(By.ID, "title").text == "Spring Cup"
    assert no_sideways_scrolling(driver, PHONE[0])
    assert only_own_requests(driver, base)
    if shots:
        driver.save_screenshot(os.path.join(shots, "live-board.png"))

    # Read again and again, an unchanged board is drawn once; where the
    # server tags its board, each read sends the tag back.
    drawn = driver.find_element(By.ID, "board").get_attribute("data-drawn")
    time.sleep(3.4)
    assert driver.find_element(By.ID, "board").get_attribute("data-drawn") == drawn
    requests = board_requests(driver)
    assert len(requests) >= 2, requests
    tagged = driver.execute_script(
        "return fetch('/api/leaderboard').then(function (r) { return r.headers.get('ETag'); })")
    if tagged:
        assert all(r.get("if-none-match") == tagged for r in requests[1:]), (tagged, requests)

    # A score from elsewhere reaches the open board by itself within 2 s.
    driver.execute_script(
        "fetch('/api/scores', {method: 'POST', headers: {'Content-Type': 'application/json'},"
        " body: JSON.stringify({code: 'AAAABBB3', player: 1, hole: 3, strokes: 3})})")
    WebDriverWait(driver, 4).until(lambda d: row_texts(d, 1)[3] == "thru 3")
    assert driver.find_element(By.ID, "board").get_attribute("data-drawn") != drawn


class TaggedBoard(http.server.BaseHTTPRequestHandler):
    """The board page's files, and a board that carries a tag and answers a
    read that sends it back with 304, as the program's server does."""
    board = {"tournament": "Tagged", "method": "Handicap", "updated": "",
             "columns": ["gross", "handicap", "net"], "ranking": "net",
             "entries": [{"block": 1, "rank": "1", "id": 1, "player": "Ames, Pat", "gender": "M",
                          "group": "", "flight": "", "thru": 1, "gross": 4, "handicap": "0",
                          "net": 4, "points": 0}]}
    protocol_version = "HTTP/1.1"
    version = 1
    asked = []  # (If-None-Match sent, status answered)

    def log_message(self, *arguments):
        pass

    def do_GET(self):
        files = {"/": ("index.html", "text/html"), "/board.js": ("board.js", "text/javascript"),
                 "/live.css": ("live.css", "text/css")}
        if self.path in files:
            name, kind = files[self.path]
            with open(os.path.join(PAGES, name), "rb") as f:
                self.answer(200, kind, f.read())
        elif self.path == "/api/leaderboard":
            tag = '"%d"' % TaggedBoard.version
            sent = self.headers.get("If-None-Match")
            status = 304 if sent == tag else 200
            TaggedBoard.asked.append((sent, status))
            body = b"" if status == 304 else json.dumps(TaggedBoard.board).encode()
            self.answer(status, "application/json", body, {"ETag": tag, "Cache-Control": "no-cache"})
        else:
            self.answer(404, "text/plain", b"")

    def answer(self, status, kind, body, headers=None):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        if status != 304:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def run_tagged(driver):
    # The board sends its tag back, takes 304 as "unchanged" and draws
    # nothing; a new tag brings the new board.
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), TaggedBoard)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        driver.get("http://127.0.0.1:%d/" % server.server_address[1])
        WebDriverWait(driver, 10).until(
            seen.presence_of_element_located((By.CSS_SELECTOR, "tr[data-id='1']")))
        time.sleep(3.4)
        assert TaggedBoard.asked[0] == (None, 200), TaggedBoard.asked
        assert len(TaggedBoard.asked) >= 3 and all(
            a == ('"1"', 304) for a in TaggedBoard.asked[1:]), TaggedBoard.asked
        assert driver.find_element(By.ID, "board").get_attribute("data-drawn") == "1"
        TaggedBoard.board["entries"][0]["thru"] = 2
        TaggedBoard.version = 2
        WebDriverWait(driver, 4).until(lambda d: row_texts(d, 1)[3] == "thru 2")
        assert driver.find_element(By.ID, "board").get_attribute("data-drawn") == "2"
    finally:
        server.shutdown()
        server.server_close()


def shown_columns(driver):
    """The headings of the board's columns on screen, each with its right
    edge."""
    return driver.execute_script(
        "return Array.prototype.filter.call(document.querySelectorAll('#board thead th'),"
        "  function (th) { return th.offsetParent !== null; }).map(function (th) {"
        "  return [th.textContent, th.classList.contains('ranks'),"
        "          th.getBoundingClientRect().right]; })")


def run_widths(driver, base, name, board, shots):
    scores = [c for c in board["columns"] if c != "to_par"]
    headings = {"gross": "SCORE" if scores == ["gross"] else "GROSS", "to_par": "TO PAR",
                "handicap": "HCP", "net": "NET", "points": "POINTS", "result": "RESULT"}
    every = ["RANK", "", "PLAYER", "THRU"] + [headings[c] for c in board["columns"]]
    for width in WIDTHS:
        phone_width(driver, width)
        driver.get(base + "/")
        WebDriverWait(driver, 10).until(
            seen.presence_of_element_located((By.CSS_SELECTOR, "tr[data-id='1']")))
        columns = shown_columns(driver)
        texts = [c[0] for c in columns]
        where = "%s at %d px: %s" % (name, width, texts)
        assert texts[:4] == ["RANK", "", "PLAYER", "THRU"], where
        assert [c[0] for c in columns if c[1]] == [headings[board["ranking"]]], where
        assert all(c[2] <= width for c in columns), (where, columns)
        assert no_sideways_scrolling(driver, width), where
        assert [t for t in every if t in texts] == texts, where
        if width == 768:
            assert texts == every, where
        if shots:
            driver.save_screenshot(os.path.join(
                shots, "board-%s-%d.png" % (name.lower().replace("/", "-"), width)))


def run_screen(driver, base, shots):
    # The clubhouse screen: the field in pages, the name and the last change.
    wait = WebDriverWait(driver, 10)
    driver.get(base + "/tv")
    wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "tr[data-id='1']")))
    assert driver.find_element(By.ID, "title").text == "Spring Cup"
    assert driver.find_element(By.ID, "updated").text.startswith("Last change ")
    assert [c[0] for c in shown_columns(driver)][:7] == [
        "RANK", "PLAYER", "THRU", "TO PAR", "GROSS", "HCP", "NET"], shown_columns(driver)
    assert no_sideways_scrolling(driver, driver.execute_script("return window.innerWidth"))
    assert only_own_requests(driver, base)
    if shots:
        driver.save_screenshot(os.path.join(shots, "live-tv.png"))


def board_lines(driver):
    """Each line of the board below the players followed: [id, position,
    player, thru, to par]."""
    return driver.execute_script(
        "return Array.prototype.map.call("
        "  document.querySelectorAll('#board tbody tr[data-id]:not(.followed)'), function (tr) {"
        "    var text = function (field) {"
        "      var i = Array.prototype.findIndex.call(tr.closest('table').tHead.rows[0].cells,"
        "          function (th) { return th.textContent === field; });"
        "      return i < 0 ? null : tr.cells[i].textContent; };"
        "    return [Number(tr.dataset.id), text('RANK'), text('PLAYER'), text('THRU'),"
        "            text('TO PAR')]; })")


def to_par_text(value):
    return "E" if value == 0 else "%+d" % value


def run_leaderboard(driver, host, where, shots):
    """During play: the order of the score to par, positions shared as
    "T3", a tap that opens the player's card, and a player followed who
    stays at the top of the board after a reload."""
    wait = WebDriverWait(driver, 10)
    driver.get(host.base + "/")
    driver.execute_script("localStorage.clear()")
    driver.get(host.base + "/")
    wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "#board tr[data-id]")))
    board = host.board()
    assert board["final"] is False and board["ranking"] == "to_par", where
    lines = board_lines(driver)
    entries = board["entries"]
    assert [line[0] for line in lines] == [e["id"] for e in entries], where
    scored = [e for e in entries if e["thru"] > 0]
    # The board's order: the score to par, more holes first among equals,
    # those without a score last.
    assert all((a["to_par"], -a["thru"]) <= (b["to_par"], -b["thru"])
               for a, b in zip(scored, scored[1:])), where
    assert all(e["thru"] == 0 for e in entries[len(scored):]), where
    for line, e in zip(lines, entries):
        assert line[1] == e["position"], (where, line, e)
        assert line[4] == (to_par_text(e["to_par"]) if e["thru"] else ""), (where, line, e)
        assert line[3] == ("F" if e["finished"] else "thru %d" % e["thru"] if e["thru"] else ""), \
            (where, line, e)
    shared = [e for e in scored if e["position"].startswith("T")]
    assert shared, "%s: no shared position in %s" % (where, [e["position"] for e in entries])
    for e in shared:
        same = [o for o in scored if o["to_par"] == e["to_par"]]
        assert len(same) > 1 and all(o["position"] == e["position"] for o in same), (where, e)
    assert no_sideways_scrolling(driver, driver.execute_script("return window.innerWidth")), where

    # A tap on a line opens the player's card: the holes, birdies and
    # better marked, the strokes received as dots.
    tapped = entries[0]
    driver.find_element(By.CSS_SELECTOR,
                        "#board tr[data-id='%d']:not(.followed) td.player" % tapped["id"]).click()
    wait.until(seen.text_to_be_present_in_element((By.ID, "cardName"), tapped["player"]))
    card = host.get("/api/player?id=%d" % tapped["id"])
    holes = driver.find_elements(By.CSS_SELECTOR, "#cardHoles tbody tr")
    assert len(holes) == 18, where
    birdies = sum(1 for h in card["holes"] if h["strokes"] is not None and h["strokes"] < h["par"])
    assert birdies > 0, card
    assert len(driver.find_elements(By.CSS_SELECTOR, "#cardHoles .shot.birdie, "
                                    "#cardHoles .shot.eagle")) == birdies, where
    dots = driver.execute_script(
        "return Array.prototype.map.call(document.querySelectorAll('#cardHoles tbody tr'),"
        "  function (tr) { var d = tr.querySelector('.dots'); return d ? d.textContent : ''; })")
    assert dots == ["\u2022" * h["received"] for h in card["holes"]], (where, dots)
    assert no_sideways_scrolling(driver, driver.execute_script("return window.innerWidth")), where
    if shots:
        driver.save_screenshot(os.path.join(shots, "live-card-%s.png" % where))

    # The star on the card follows the player; the board keeps the player
    # at the top, under "Following", also after a reload.
    driver.find_element(By.ID, "cardStar").click()
    driver.find_element(By.ID, "cardClose").click()
    followed = entries[-1]
    driver.find_element(By.CSS_SELECTOR,
                        "#board tr[data-id='%d'] button.star" % followed["id"]).click()
    assert driver.find_element(By.ID, "cardView").get_attribute("hidden") is not None, where
    for reloaded in (False, True):
        if reloaded:
            driver.get(host.base + "/")
            wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "#board tr.followed")))
        rows = driver.find_elements(By.CSS_SELECTOR, "#board tbody tr")
        assert rows[0].text == "Following", (where, rows[0].text)
        top = [int(r.get_attribute("data-id")) for r in rows[1:3]]
        assert top == [tapped["id"], followed["id"]], (where, reloaded, top)
        assert rows[1].find_element(By.CSS_SELECTOR, "button.star").text == "\u2605", where
    if shots:
        driver.save_screenshot(os.path.join(shots, "live-board-following-%s.png" % where))


def score_responses(driver):
    """How many answers to /api/scores reached the page since the last call."""
    answered = 0
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.responseReceived" and \
                "/api/scores" in message["params"]["response"]["url"]:
            answered += 1
    return answered


def offline(driver, off):
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": off, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def run_offline(driver, host, where):
    """Scores typed with no network wait in the phone, the page says how
    many, and they are sent once, in order, when the network returns; a
    score the server refuses is shown with the reason and not sent again."""
    wait = WebDriverWait(driver, 15)
    group = 3
    code = "AAAABBB%s" % "23456789ABCDEFGHJKMNPQRSTUVWXYZ"[group]
    players = host.get("/api/group?code=" + code)["players"]
    # A score for a player of another group, left waiting by an earlier
    # visit: refused when sent, listed with the reason, then gone.
    driver.get(host.base + "/live.css")
    driver.execute_script(
        "localStorage.clear(); localStorage.setItem('vernmark-outbox', JSON.stringify([{"
        "id: 'left-over-1', code: arguments[0], player: 1, name: 'Ames, Pat', hole: 5,"
        "strokes: 4}]))", code)
    driver.get(host.base + "/score#code=" + code)
    wait.until(seen.visibility_of_element_located((By.ID, "card")))
    wait.until(seen.text_to_be_present_in_element(
        (By.ID, "refused"), "Ames, Pat, hole 5: not stored (player not in this group)"))
    assert driver.execute_script("return localStorage.getItem('vernmark-outbox')") == "[]", where
    score_responses(driver)

    driver.find_element(By.ID, "next").click()
    offline(driver, True)
    typed = []
    for player, strokes in zip(players[:2], (6, 3)):
        li = driver.find_element(By.CSS_SELECTOR, "#players li[data-id='%d']" % player["id"])
        driver.execute_script("arguments[0].value = arguments[1];"
                              "arguments[0].dispatchEvent(new Event('change'))",
                              li.find_element(By.TAG_NAME, "input"), str(strokes))
        typed.append((player["id"], strokes))
    wait.until(seen.text_to_be_present_in_element((By.ID, "waiting"), "2 scores waiting to be sent"))
    time.sleep(3.5)  # a try to send again while the network is still away
    states = [li.find_element(By.CLASS_NAME, "state").text
              for li in driver.find_elements(By.CSS_SELECTOR, "#players li")[:2]]
    assert all(s in ("No connection: the score waits to be sent.", "Waiting to be sent")
               for s in states), (where, states)
    assert driver.find_element(By.ID, "waiting").text == "2 scores waiting to be sent", where

    offline(driver, False)
    wait.until(lambda d: d.find_element(By.ID, "waiting").get_attribute("hidden") is not None)
    states = [li.find_element(By.CLASS_NAME, "state").text
              for li in driver.find_elements(By.CSS_SELECTOR, "#players li")[:2]]
    assert states == ["Received: 6 on hole 2", "Received: 3 on hole 2"], (where, states)
    time.sleep(1)
    assert score_responses(driver) == 2, where
    # The cards follow within a look at the board.
    for player, strokes in typed:
        WebDriverWait(driver, 4).until(lambda d: host.get(
            "/api/player?id=%d" % player)["holes"][1]["strokes"] == strokes)
    for player in players[:2]:
        host.post({"code": code, "player": player["id"], "hole": 2, "strokes": player["scores"][1]})


def run_clubhouse(driver, host, shots):
    """The clubhouse screen fits its type to the screen: at least 20 lines
    a column, two columns on a wide screen, the blocks in turn, the time
    since the last change and the latest birdies."""
    wait = WebDriverWait(driver, 10)
    # A birdie on the 3rd (par 3) comes in while the screen looks on.
    driver.get(host.base + "/tv")
    wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "#board tr[data-id]")))
    time.sleep(0.5)
    host.post({"code": "AAAABBB3", "player": 1, "hole": 3, "strokes": 2})
    wait.until(seen.text_to_be_present_in_element((By.ID, "birdies"), "Ames, Pat: birdie on 3"))
    for size in ((1280, 720), SCREEN, (3840, 2160)):
        screen_size(driver, size)
        driver.get(host.base + "/tv")
        wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "#board tr[data-id]")))
        board = driver.find_element(By.ID, "board")
        rows = int(board.get_attribute("data-rows"))
        where = "%dx%d: %d rows" % (size[0], size[1], rows)
        assert rows >= 20, where
        assert board.get_attribute("data-columns") == "2", where
        assert len(driver.find_elements(By.CSS_SELECTOR, "#board table")) == 2, where
        bottom = driver.execute_script(
            "return Math.max.apply(null, Array.prototype.map.call("
            "  document.querySelectorAll('#board tr'), function (tr) {"
            "    return tr.getBoundingClientRect().bottom; }))")
        footer = driver.find_element(By.ID, "footer").rect["y"]
        assert bottom <= footer + 1, (where, bottom, footer)
        assert no_sideways_scrolling(driver, size[0]), where
        assert driver.find_element(By.ID, "page").text.startswith("Page 1 of "), where
        assert driver.find_element(By.ID, "updated").text.startswith("Last change "), where
        if shots:
            driver.save_screenshot(os.path.join(shots, "live-tv-%dx%d.png" % size))
    host.post({"code": "AAAABBB3", "player": 1, "hole": 3, "strokes": 0})


def run_blocks(driver, host):
    """The blocks in turn: each starts a page of its own when what is left
    of a page cannot take it, its name first."""
    wait = WebDriverWait(driver, 10)
    driver.get(host.base + "/tv")
    wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "#board tr[data-id]")))
    names = lambda: [t.text for t in driver.find_elements(By.CSS_SELECTOR, "#board tr.block")]
    assert names() == ["Men"], names()
    assert driver.find_element(By.ID, "page").text == "Page 1 of 2"
    WebDriverWait(driver, 15).until(
        lambda d: d.find_element(By.ID, "page").text == "Page 2 of 2")
    assert names() == ["Women"], names()
    first = driver.find_element(By.CSS_SELECTOR, "#board tbody tr")
    assert "block" in first.get_attribute("class"), first.get_attribute("class")


if __name__ == "__main__":
    main()
