#!/usr/bin/env python3
"""A relay between the program and a real print server, which passes
everything both ways unchanged but for what MODE says:

- lose-job-answer: the server's answer to the first Create-Job is lost; the
  request is passed on and the program's connection closed in place of the
  answer, as a print server that has just started again sometimes does;
- slow-answers: each of the server's answers reaches the program in two
  parts, its HTTP head at once and the rest half a second later, as from a
  server that has its hands full on a busy machine.

    printrelay.py MODE LISTEN SERVER LOG

LISTEN and SERVER are the paths of Unix sockets; LOG tells what was lost or
held back."""

import os
import socket
import sys
import threading
import time

mode, listen_path, server_path, log_path = sys.argv[1:5]
if mode not in ("lose-job-answer", "slow-answers"):
    sys.exit("printrelay.py: no mode %r (lose-job-answer, slow-answers)" % mode)
CREATE_JOB = b"\x00\x05"
DELAY = 0.5
lost = threading.Event()
log = open(log_path, "a", buffering=1)


def relay(client):
    server = socket.socket(socket.AF_UNIX)
    try:
        server.connect(server_path)
    except OSError:
        client.close()
        return
    losing = threading.Event()

    def requests():
        request = b""
        try:
            while data := client.recv(65536):
                if mode == "lose-job-answer":
                    start = data.rfind(b"POST /")
                    request = data[start:] if start >= 0 else request + data
                    # The IPP request follows the HTTP header: version, then operation.
                    body = request.partition(b"\r\n\r\n")[2]
                    if not lost.is_set() and len(body) >= 4 and body[2:4] == CREATE_JOB:
                        lost.set()
                        losing.set()
                        log.write("Create-Job passed on; its answer will be lost\n")
                server.sendall(data)
            server.shutdown(socket.SHUT_WR)
        except OSError:
            pass

    threading.Thread(target=requests, daemon=True).start()
    try:
        while data := server.recv(65536):
            if losing.is_set() and b"HTTP/1.1 200" in data:
                log.write("answer lost: the connection closed in its place\n")
                break
            if mode == "slow-answers":
                head, end, rest = data.partition(b"\r\n\r\n")
                if data.startswith(b"HTTP/1.1 200") and end:
                    client.sendall(head + end)
                    log.write(f"an answer's head passed on; the rest follows {DELAY} s later\n")
                    time.sleep(DELAY)
                    data = rest
            if data:
                client.sendall(data)
    except OSError:
        pass
    # A shutdown, not only a close: the other thread still reads from both.
    for end in (client, server):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        end.close()


if os.path.exists(listen_path):
    os.unlink(listen_path)
listener = socket.socket(socket.AF_UNIX)
listener.bind(listen_path)
listener.listen(16)
while True:
    connection, _ = listener.accept()
    threading.Thread(target=relay, args=(connection,), daemon=True).start()
