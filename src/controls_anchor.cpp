// Keeps the controls library a real archive while its folder is empty.
