#!/usr/bin/python3
"""The live results pages in headless Chromium at a phone's size: a group
enters its code, sends a score and sees it received, and the board shows it.
Talks only to the server of live_page_host on 127.0.0.1.

    browser_test.py LIVE_PAGE_HOST [SCREENSHOT_DIRECTORY]
"""
import os
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions as seen
from selenium.webdriver.support.ui import WebDriverWait

PHONE = (390, 844)
SCREEN = (1280, 720)


def browser(profile, phone):
    options = webdriver.ChromeOptions()
    if phone:
        # A phone's viewport, whatever the smallest window of the desktop.
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": PHONE[0], "height": PHONE[1], "pixelRatio": 1, "touch": True}})
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    for argument in ("--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile, "--window-size=%d,%d" % (PHONE if phone else SCREEN)):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def main():
    host = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory() as work:
        server = subprocess.Popen([host, os.path.join(work, "home")], stdout=subprocess.PIPE,
                                  env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        try:
            line = server.stdout.readline().decode()
            assert line.startswith("PORT "), line
            base = "http://127.0.0.1:%s" % line.split()[1]
            driver = browser(os.path.join(work, "phone"), True)
            try:
                run(driver, base, shots)
            finally:
                driver.quit()
            driver = browser(os.path.join(work, "screen"), False)
            try:
                run_screen(driver, base, shots)
            finally:
                driver.quit()
        finally:
            server.terminate()
            server.wait(10)
    print("browser test passed")


def no_sideways_scrolling(driver):
    return driver.execute_script(
        "return document.documentElement.scrollWidth <= window.innerWidth")


def only_own_requests(driver, base):
    urls = driver.execute_script(
        "return performance.getEntriesByType('resource').map(function (e) { return e.name; })")
    return all(url.startswith(base + "/") for url in urls)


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
    first = driver.find_elements(By.CSS_SELECTOR, "#players li")[0]
    assert first.find_element(By.CLASS_NAME, "name").text == "Ames, Pat"
    strokes = first.find_element(By.TAG_NAME, "input")
    strokes.send_keys("5", Keys.TAB)
    wait.until(lambda d: first.find_element(By.CLASS_NAME, "state").text
               == "Received: 5 on hole 1")
    # The next hole, by the large button, and the plus button starts at par.
    driver.find_element(By.ID, "next").click()
    first = driver.find_elements(By.CSS_SELECTOR, "#players li")[0]
    first.find_elements(By.TAG_NAME, "button")[1].click()
    wait.until(lambda d: first.find_element(By.CLASS_NAME, "state").text
               == "Received: 4 on hole 2")
    assert no_sideways_scrolling(driver)
    if shots:
        driver.save_screenshot(os.path.join(shots, "live-score.png"))

    # The board shows Ames through 2 holes with a gross of 9.
    driver.get(base + "/")
    wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "tr[data-id='1']")))
    cells = [c.text for c in driver.find_elements(By.CSS_SELECTOR, "tr[data-id='1'] td")]
    assert cells[1:4] == ["Ames, Pat", "2", "9"], cells
    assert driver.find_element(By.ID, "title").text == "Spring Cup"
    assert no_sideways_scrolling(driver)
    assert only_own_requests(driver, base)
    if shots:
        driver.save_screenshot(os.path.join(shots, "live-board.png"))

    # A score from elsewhere reaches the open board by itself within 2 s.
    driver.execute_script(
        "fetch('/api/scores', {method: 'POST', headers: {'Content-Type': 'application/json'},"
        " body: JSON.stringify("
        "{code: 'AAAABBB3', player: 1, hole: 3, strokes: 3})})")
    WebDriverWait(driver, 4).until(lambda d: [
        c.text for c in d.find_elements(By.CSS_SELECTOR, "tr[data-id='1'] td")][2] == "3")



def run_screen(driver, base, shots):
    # The clubhouse screen: the field in pages, the name and the last change.
    wait = WebDriverWait(driver, 10)
    driver.get(base + "/tv")
    wait.until(seen.presence_of_element_located((By.CSS_SELECTOR, "tr[data-id='1']")))
    assert driver.find_element(By.ID, "title").text == "Spring Cup"
    assert driver.find_element(By.ID, "updated").text.startswith("Last change ")
    assert only_own_requests(driver, base)
    if shots:
        driver.save_screenshot(os.path.join(shots, "live-tv.png"))


if __name__ == "__main__":
    main()
