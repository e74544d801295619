// Keeps the analysis library a real archive while its folders are empty.
