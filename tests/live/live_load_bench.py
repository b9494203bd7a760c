#!/usr/bin/python3
"""The load figures of live results, a benchmark (not a test): 1,000 phones
reading the board as the page does (every 1.5 s after the last answer, with
the ETag of the last answer and gzip accepted, each on a connection of its
own that it keeps), every tenth read also opening a player's card, while 60
groups send a score every 30 s (two a second), each with an id of its own
as the scoring page sends it and one in ten sent again as a phone whose
answer was lost sends it, for a field of 10,000 and of 30,000 players, with
the Live Results window closed and open. Prints for each run the board's
build time, how many requests were answered, the median, 99th percentile
and longest answer times, and how long the window's event loop was held.
Only 127.0.0.1.

    live_load_bench.py LIVE_PAGE_HOST [--seconds 30] [--players 10000,30000]
                       [--phones 1000] [--window closed,open] [--file-limit 1024]

The phones run as asyncio clients in several processes, so that the
clients are not what is measured.
"""
import argparse
import asyncio
import json
import multiprocessing
import os
import random
import resource
import subprocess
import sys
import tempfile
import threading
import time

PERIOD = 1.5        # the board page reads again 1.5 s after its last answer
GROUPS = 60
SCORE_PERIOD = 30.0  # each group: a score every 30 s, so two a second in all
TIMEOUT = 10.0
PROCESSES = 4
CARD_EVERY = 10     # a phone opens a player's card at every tenth read
RESENT_EVERY = 10   # a group sends every tenth score again, its answer lost
ALPHABET = "23456789ABCDEFGHJKMNPQRSTUVWXYZ"


def group_code(g):
    """The entry code live_page_host gives group g."""
    if g <= 30:
        return "AAAABBB" + ALPHABET[g]
    digits = ""
    for _ in range(6):
        digits = ALPHABET[g % 31] + digits
        g //= 31
    return "CC" + digits


class Connection:
    """One kept HTTP/1.1 connection, as a phone's browser keeps it."""

    def __init__(self, port):
        self.port = port
        self.reader = self.writer = None

    async def request(self, method, path, body=b"", headers=()):
        if self.writer is None:
            self.reader, self.writer = await asyncio.open_connection("127.0.0.1", self.port)
        lines = ["%s %s HTTP/1.1" % (method, path), "Host: 127.0.0.1:%d" % self.port,
                 "Accept-Encoding: gzip, deflate"]
        lines += ["%s: %s" % header for header in headers]
        if body:
            lines += ["Content-Type: application/json", "Content-Length: %d" % len(body)]
        self.writer.write(("\r\n".join(lines) + "\r\n\r\n").encode() + body)
        status_line = await self.reader.readline()
        if not status_line:
            raise ConnectionError("closed")
        status = int(status_line.split()[1])
        answer = {}
        while True:
            line = await self.reader.readline()
            if line in (b"\r\n", b"\n", b""):
                break
            name, _, value = line.decode("latin-1").partition(":")
            answer[name.strip().lower()] = value.strip()
        length = int(answer.get("content-length", "0"))
        content = await self.reader.readexactly(length) if length else b""
        if answer.get("connection", "").lower() == "close":
            self.close()
        return status, answer, content

    def close(self):
        if self.writer is not None:
            self.writer.close()
        self.reader = self.writer = None


async def phone(port, players, stop_at, figures):
    connection = Connection(port)
    tag = None
    reads = random.randrange(CARD_EVERY)
    await asyncio.sleep(random.uniform(0, PERIOD))
    while time.monotonic() < stop_at:
        reads += 1
        if reads % CARD_EVERY == 0:
            start = time.monotonic()
            try:
                status, _, _ = await asyncio.wait_for(connection.request(
                    "GET", "/api/player?id=%d" % random.randrange(1, players + 1)), TIMEOUT)
                figures["card"].append(time.monotonic() - start)
                if status != 200:
                    figures["failures"].append(status)
            except (OSError, asyncio.TimeoutError, asyncio.IncompleteReadError, ValueError,
                    IndexError) as error:
                figures["failures"].append(type(error).__name__)
                connection.close()
        start = time.monotonic()
        try:
            headers = [("If-None-Match", tag)] if tag else []
            status, answer, content = await asyncio.wait_for(
                connection.request("GET", "/api/leaderboard", headers=headers), TIMEOUT)
            figures["board"].append(time.monotonic() - start)
            figures["bytes"] += len(content)
            if status == 200:
                tag = answer.get("etag", tag)
                figures["full"] += 1
            elif status == 304:
                figures["unchanged"] += 1
            else:
                figures["failures"].append(status)
        except (OSError, asyncio.TimeoutError, asyncio.IncompleteReadError, ValueError,
                IndexError) as error:
            figures["failures"].append(type(error).__name__)
            connection.close()
        await asyncio.sleep(PERIOD)
    connection.close()


async def group(port, g, stop_at, figures):
    connection = Connection(port)
    code = group_code(g)
    first = (g - 1) * 4 + 1
    sent = random.randrange(RESENT_EVERY)
    await asyncio.sleep(random.uniform(0, SCORE_PERIOD))
    while time.monotonic() < stop_at:
        sent += 1
        body = json.dumps({"code": code, "player": first + random.randrange(4),
                           "hole": random.randrange(1, 19),
                           "strokes": random.randrange(2, 8),
                           "id": "%032x" % random.getrandbits(128)}).encode()
        for attempt in range(2 if sent % RESENT_EVERY == 0 else 1):
            start = time.monotonic()
            try:
                status, _, content = await asyncio.wait_for(
                    connection.request("POST", "/api/scores", body), TIMEOUT)
                figures["score"].append(time.monotonic() - start)
                if status not in (200, 202):
                    figures["failures"].append(status)
                elif attempt == 1:
                    figures["duplicates"] += content == b'{"status":"duplicate"}'
            except (OSError, asyncio.TimeoutError, asyncio.IncompleteReadError, ValueError,
                    IndexError) as error:
                figures["failures"].append(type(error).__name__)
                connection.close()
        await asyncio.sleep(SCORE_PERIOD)
    connection.close()


def clients(port, players, phones, groups, seconds, results):
    figures = {"board": [], "card": [], "score": [], "failures": [], "bytes": 0, "full": 0,
               "unchanged": 0, "duplicates": 0}

    async def everything():
        stop_at = time.monotonic() + seconds
        tasks = [phone(port, players, stop_at, figures) for _ in range(phones)]
        tasks += [group(port, g, stop_at, figures) for g in groups]
        await asyncio.gather(*tasks)
    asyncio.run(everything())
    results.put(figures)


def run(host, players, phones, seconds, window, file_limit):
    def usual_file_limit():
        hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
        resource.setrlimit(resource.RLIMIT_NOFILE, (min(file_limit, hard), hard))

    with tempfile.TemporaryDirectory() as work:
        command = [host, os.path.join(work, "home"), str(players), "--load-figures"]
        if window:
            command.append("--window")
        environment = dict(os.environ)
        environment.setdefault("QT_QPA_PLATFORM", "offscreen")
        errors = open(os.path.join(work, "errors"), "w+")
        server = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=errors, text=True, env=environment,
                                  preexec_fn=usual_file_limit)
        port = int(server.stdout.readline().split()[1])
        build = server.stdout.readline().split()
        held = []

        def read_holds():
            for line in server.stdout:
                if line.startswith("LOOP_HELD_MS"):
                    held.append(int(line.split()[1]))
        reader = threading.Thread(target=read_holds, daemon=True)
        reader.start()
        results = multiprocessing.Queue()
        workers = []
        for p in range(PROCESSES):
            share = phones // PROCESSES + (1 if p < phones % PROCESSES else 0)
            groups = list(range(1 + p, GROUPS + 1, PROCESSES))
            workers.append(multiprocessing.Process(
                target=clients, args=(port, players, share, groups, seconds, results)))
        for worker in workers:
            worker.start()
        figures = [results.get() for _ in workers]
        for worker in workers:
            worker.join()
        # The end of its input: a hold of the window still going on is told.
        server.stdin.close()
        try:
            server.wait(5)
        except subprocess.TimeoutExpired:
            server.terminate()
            server.wait(10)
        reader.join(5)
        errors.seek(0)
        boxes = sum(1 for line in errors if "System Error" in line)

    def merged(key):
        return [value for f in figures for value in f[key]]
    board, card, score = merged("board"), merged("card"), merged("score")
    failures = merged("failures")

    def ms(values, q):
        if not values:
            return float("nan")
        values = sorted(values)
        return values[min(len(values) - 1, int(len(values) * q))] * 1000

    print("%d players, %d phones, window %s, %.0f s, %d open files (load %.1f):" %
          (players, phones, "open" if window else "closed", seconds, file_limit,
           os.getloadavg()[0]))
    print("  one board built in %s ms (%s bytes of JSON)" % (build[1], build[2]))
    print("  board reads: %d answered (%d in full, %d unchanged, %.1f MB), "
          "median %.1f ms, 99%% within %.1f ms, longest %.1f ms" %
          (len(board), sum(f["full"] for f in figures), sum(f["unchanged"] for f in figures),
           sum(f["bytes"] for f in figures) / 1e6, ms(board, 0.5), ms(board, 0.99),
           ms(board, 1.0)))
    print("  cards opened: %d answered, median %.1f ms, 99%% within %.1f ms, longest %.1f ms" %
          (len(card), ms(card, 0.5), ms(card, 0.99), ms(card, 1.0)))
    print("  scores sent: %d answered (%d sent again, answered as duplicates), 99%% within %.1f ms"
          % (len(score), sum(f["duplicates"] for f in figures), ms(score, 0.99)))
    print("  not answered or refused: %d %s" % (len(failures), failures[:5]))
    print("  \"System Error\" boxes: %d" % boxes)
    print("  window's event loop held at most %d ms; %d times over 50 ms" %
          (max(held, default=0), sum(1 for h in held if h > 50)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("host")
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--players", default="10000,30000")
    parser.add_argument("--phones", type=int, default=1000)
    parser.add_argument("--window", default="closed,open")
    parser.add_argument("--file-limit", type=int, default=1024,
                        help="the program's limit of open files (1,024 is the usual one)")
    arguments = parser.parse_args()
    for players in (int(p) for p in arguments.players.split(",")):
        for window in arguments.window.split(","):
            run(arguments.host, players, arguments.phones, arguments.seconds, window == "open",
                arguments.file_limit)


if __name__ == "__main__":
    main()
