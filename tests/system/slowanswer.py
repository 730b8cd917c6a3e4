#!/usr/bin/env python3
"""A relay between the program and a real print server that is busy: each
of the server's answers reaches the program in two parts, its HTTP head at
once and the rest half a second later, as from a server that has its hands full
on a busy machine. Everything else passes both ways unchanged.

    slowanswer.py LISTEN SERVER LOG

LISTEN and SERVER are the paths of Unix sockets; LOG tells each delay."""

import os
import socket
import sys
import threading
import time

listen_path, server_path, log_path = sys.argv[1], sys.argv[2], sys.argv[3]
DELAY = 0.5
log = open(log_path, "a", buffering=1)


def relay(client):
    server = socket.socket(socket.AF_UNIX)
    try:
        server.connect(server_path)
    except OSError:
        client.close()
        return

    def requests():
        try:
            while data := client.recv(65536):
                server.sendall(data)
            server.shutdown(socket.SHUT_WR)
        except OSError:
            pass

    threading.Thread(target=requests, daemon=True).start()
    try:
        while data := server.recv(65536):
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
