#!/usr/bin/env python3
"""Serves the browser build's site folder, as a web server would: each file gzip-compressed once
(kept beside it as NAME.gz) and sent compressed to browsers that accept it, with the types the
browser needs (application/wasm streams). Only files inside the folder are served.

Usage: serve.py SITE_DIR [--host ADDR] [--port N]   (prints the address, serves until stopped)
"""
import argparse
import gzip
import http.server
import os
import shutil
import sys

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript',
         '.data': 'application/octet-stream', '.html': 'text/html; charset=utf-8',
         '.css': 'text/css', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
         '.json': 'application/json'}


def compressed(path):
    """The .gz beside the file, written anew when the file is newer."""
    packed = path + '.gz'
    if not os.path.exists(packed) or os.path.getmtime(packed) < os.path.getmtime(path):
        with open(path, 'rb') as src, gzip.open(packed + '.tmp', 'wb', compresslevel=9) as dst:
            shutil.copyfileobj(src, dst)
        os.replace(packed + '.tmp', packed)
    return packed


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, fmt, *args):
        pass  # quiet: the tests and the player need no request log

    def do_GET(self):
        path = self.translate_path(self.path)
        root = os.path.realpath(self.directory)
        real = os.path.realpath(path)
        if os.path.isdir(real):
            real = os.path.join(real, 'index.html')
        inside = os.path.commonpath([root, real]) == root
        if not inside or not os.path.isfile(real) or real.endswith('.gz'):
            self.send_error(404)
            return
        ext = os.path.splitext(real)[1]
        gzip_ok = 'gzip' in self.headers.get('Accept-Encoding', '')
        body = compressed(real) if gzip_ok else real
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(ext, 'application/octet-stream'))
        if gzip_ok:
            self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(os.path.getsize(body)))
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        with open(body, 'rb') as f:
            shutil.copyfileobj(f, self.wfile)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--host', default='127.0.0.1')
    parser.add_argument('--port', type=int, default=8024)
    args = parser.parse_args()
    site = os.path.realpath(args.site)
    handler = lambda *a, **kw: Handler(*a, directory=site, **kw)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    host, port = server.server_address[:2]
    print(f'serving the game on http://{host}:{port}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
