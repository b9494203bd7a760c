#!/usr/bin/python3
"""The load figures of live results, a benchmark (not a test): a field of
2,000 players, 300 phones reading the board every 5 s and 40 groups sending
a score every 5 s, for SECONDS (30 by default). Prints the board's build
time, how many requests were answered, the 99th percentile of the answer
times and the longest hold of the window's event loop. Only 127.0.0.1.

    live_load_bench.py LIVE_PAGE_HOST [SECONDS]
"""
import http.client
import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

PHONES = 300
GROUPS = 40
PERIOD = 5.0


def client(port, stop, times, failures, request):
    connection = None
    next_at = time.monotonic() + random.uniform(0, PERIOD)
    while not stop.is_set():
        delay = next_at - time.monotonic()
        if delay > 0 and stop.wait(delay):
            break
        next_at += PERIOD
        start = time.monotonic()
        try:
            if connection is None:
                connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            method, path, body = request()
            connection.request(method, path, body, {"Content-Type": "application/json"})
            answer = connection.getresponse()
            answer.read()
            if answer.status not in (200, 202):
                failures.append(answer.status)
            times.append(time.monotonic() - start)
        except (OSError, http.client.HTTPException) as error:
            failures.append(str(error))
            connection = None


def group_codes(port):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    connection.request("GET", "/api/leaderboard")
    board = json.loads(connection.getresponse().read())
    return board


def main():
    host = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 30.0
    with tempfile.TemporaryDirectory() as work:
        server = subprocess.Popen([host, os.path.join(work, "home"), "2000", "--load-figures"],
                                  stdout=subprocess.PIPE, text=True,
                                  env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        lines = []
        port = int(server.stdout.readline().split()[1])
        build = server.stdout.readline().split()
        reader = threading.Thread(target=lambda: lines.extend(server.stdout), daemon=True)
        reader.start()
        stop = threading.Event()
        board_times, score_times, failures = [], [], []
        threads = []
        for _ in range(PHONES):
            threads.append(threading.Thread(target=client, args=(
                port, stop, board_times, failures, lambda: ("GET", "/api/leaderboard", None))))
        for g in range(1, GROUPS + 1):
            code = "AAAABBB" + "23456789ABCDEFGHJKMNPQRSTUVWXYZ"[g % 31] if g <= 31 else \
                ("CCCC" + str(1000 + g)[:4]).replace("0", "Z").replace("1", "Z")
            player = (g - 1) * 4 + 1

            def score(code=code, player=player):
                body = {"code": code, "player": player + random.randrange(4),
                        "hole": random.randrange(1, 19), "strokes": random.randrange(2, 8)}
                return "POST", "/api/scores", json.dumps(body)
            threads.append(threading.Thread(target=client, args=(
                port, stop, score_times, failures, score)))
        for thread in threads:
            thread.start()
        time.sleep(seconds)
        stop.set()
        for thread in threads:
            thread.join()
        server.terminate()
        server.wait(10)
        loop_max = [line.split()[1] for line in lines if line.startswith("LOOP_MAX_MS")]

    def p99(values):
        values = sorted(values)
        return values[int(len(values) * 0.99)] * 1000 if values else float("nan")
    print("board of 2,000 players built in %s ms (%s bytes of JSON)" % (build[1], build[2]))
    print("board reads: %d answered, 99%% within %.1f ms" % (len(board_times), p99(board_times)))
    print("scores sent: %d answered, 99%% within %.1f ms" % (len(score_times), p99(score_times)))
    print("not answered or refused: %d %s" % (len(failures), failures[:5]))
    print("event loop held at most %s ms" % (loop_max[-1] if loop_max else "0"))


if __name__ == "__main__":
    main()
