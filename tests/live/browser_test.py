#!/usr/bin/python3
"""The live results pages in headless Chromium at a phone's size: a group
enters its code, sends scores and sees each received on its own hole, the
board shows them without drawing an unchanged board again, and at 360, 390,
430 and 768 px the board under every scoring method shows the rank, the
player, thru and the column that ranks within the screen's width. Talks
only to the servers of live_page_host on 127.0.0.1.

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
METHODS = ((1, "Scratch", "gross"), (2, "Handicap", "net"), (3, "Peoria", "net"),
           (4, "Callaway", "net"), (5, "Stableford", "points"), (6, "Par/Bogey", "result"))


def browser(profile, phone):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    for argument in ("--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile, "--window-size=%d,%d" % (PHONE if phone else SCREEN)):
        options.add_argument(argument)
    # The requests' headers, to see what the board sends back.
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    if phone:
        phone_width(driver, PHONE[0])
    else:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": SCREEN[0], "height": SCREEN[1], "deviceScaleFactor": 1, "mobile": False})
    return driver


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
        with urllib.request.urlopen(self.base + "/api/leaderboard", timeout=10) as answer:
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

    # The board shows Ames through 2 holes with a gross of 9.
    driver.get(base + "/")
    board_requests(driver)
    wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "tr[data-id='1']")))
    cells = [c.text for c in driver.find_elements(By.CSS_SELECTOR, "tr[data-id='1'] td")]
    assert cells[1:4] == ["Ames, Pat", "2", "9"], cells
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
    WebDriverWait(driver, 4).until(lambda d: [
        c.text for c in d.find_elements(By.CSS_SELECTOR, "tr[data-id='1'] td")][2] == "3")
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
        WebDriverWait(driver, 4).until(lambda d: [
            c.text for c in d.find_elements(By.CSS_SELECTOR, "tr[data-id='1'] td")][2] == "2")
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
    headings = {"gross": "SCORE" if board["columns"] == ["gross"] else "GROSS",
                "handicap": "HCP", "net": "NET", "points": "POINTS", "result": "RESULT"}
    every = ["RANK", "PLAYER", "THRU"] + [headings[c] for c in board["columns"]]
    for width in WIDTHS:
        phone_width(driver, width)
        driver.get(base + "/")
        WebDriverWait(driver, 10).until(
            seen.presence_of_element_located((By.CSS_SELECTOR, "tr[data-id='1']")))
        columns = shown_columns(driver)
        texts = [c[0] for c in columns]
        where = "%s at %d px: %s" % (name, width, texts)
        assert texts[:3] == ["RANK", "PLAYER", "THRU"], where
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
    assert [c[0] for c in shown_columns(driver)] == [
        "RANK", "PLAYER", "THRU", "GROSS", "HCP", "NET"]
    assert no_sideways_scrolling(driver, driver.execute_script("return window.innerWidth"))
    assert only_own_requests(driver, base)
    if shots:
        driver.save_screenshot(os.path.join(shots, "live-tv.png"))


if __name__ == "__main__":
    main()
